#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QWidget* row(std::initializer_list<QWidget*> widgets)
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return box;
}

ShadowTextWidget* shadowText(const QString& text, int blur, const QColor& colour, const QColor& shadow)
{
    auto* widget = new ShadowTextWidget;
    QFont font = widget->font();
    font.setPixelSize(16);
    widget->QWidget::setFont(font);
    widget->setFont(16, colour, 50, {QStringLiteral("Lexend Deca"), QStringLiteral("Microsoft YaHei")});
    widget->setBlurRadius(blur);
    widget->setShadowColor(shadow);
    widget->setText(text);
    return widget;
}

ToolTipsButton* toolTips(Qt::Orientation orientation, const QString& text)
{
    auto* button = new ToolTipsButton(nullptr, orientation);
    button->setIconSize(QSize(24, 24));
    button->setSpacing(6);
    button->setText(text);
    return button;
}

IPButton* ipButton(int status, bool textVisible, bool checked)
{
    auto* button = new IPButton;
    button->setFixedSize(200, 32);
    button->setText(QStringLiteral("Online"));
    button->setIP(QStringLiteral("192.168.0.%1").arg(10 + status));
    button->setStatus(status);
    button->setTextVisible(textVisible);
    button->setCheckable(true);
    button->setChecked(checked);
    return button;
}

ShadowIPButton* shadowIPButton(int status, bool textVisible)
{
    auto* button = new ShadowIPButton;
    button->setFixedSize(210, 32);
    button->setShadowText(QStringLiteral("Sending"));
    button->setIP(QStringLiteral("10.0.0.%1").arg(1 + status));
    button->setStatus(status);
    button->setTextVisible(textVisible);
    return button;
}

NCheckBox* checkBox(const QString& text, Qt::CheckState state, bool enabled)
{
    auto* box = new NCheckBox(text, nullptr, 12);
    box->setTristate(state == Qt::PartiallyChecked);
    box->setCheckState(state);
    box->setEnabled(enabled);
    return box;
}

NRadioButton* radio(const QString& text, bool checked, bool hovered, bool enabled)
{
    auto* button = new NRadioButton(text, nullptr);
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setFixedSize(110, 16);
    // The ring lightens while the mouse is over the button.
    button->setAttribute(Qt::WA_UnderMouse, hovered);
    button->setEnabled(enabled);
    return button;
}

Tessera::ColorToolButton* colorButton(int colour, bool checked, bool enabled)
{
    auto* button = new Tessera::ColorToolButton;
    button->setFixedSize(40, 32);
    button->setColorStyleSheet(Tessera::ShowColor(colour));
    button->setChecked(checked);
    button->setEnabled(enabled);
    return button;
}

ScrollingText* ticker(const QString& text, int maximumWidth)
{
    auto* label = new ScrollingText;
    label->setFixedHeight(24);
    if (maximumWidth > 0)
        label->setFixedWidth(maximumWidth);
    else
        label->setMinimumWidth(220); // no maximum width: never scrolls
    label->setIText(text);
    return label;
}

QWidget* createTextButtonsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(16);
    int line = 0;

    grid->addWidget(caption(QStringLiteral("ShadowTextWidget\nblur 5, 0, 20")), line, 0);
    grid->addWidget(row({new ShadowTextWidget, shadowText(QStringLiteral("Sharp shadow"), 0, Qt::white, Qt::black),
                         shadowText(QStringLiteral("Soft shadow"), 20, QColor(47, 84, 235), QColor(0, 0, 0, 200))}),
                    line++, 1);

    grid->addWidget(caption(QStringLiteral("ToolTipsButton\nicon, movie, frames")), line, 0);
    auto* withIcon = toolTips(Qt::Vertical, QStringLiteral("Icon above"));
    withIcon->setIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation));
    auto* withMovie = toolTips(Qt::Horizontal, QStringLiteral("Movie beside"));
    withMovie->setMovie(QStringLiteral(":/image/messagebox/loading.gif"));
    auto* withFrames = toolTips(Qt::Vertical, QStringLiteral("Loading frames"));
    withFrames->startGif();
    auto* noText = toolTips(Qt::Horizontal, QStringLiteral("hidden"));
    noText->setIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
    noText->setTextVisible(false);
    grid->addWidget(row({withIcon, withMovie, withFrames, noText}), line++, 1);

    grid->addWidget(caption(QStringLiteral("IPButton\naddress, status 0-3, checked")), line, 0);
    grid->addWidget(row({ipButton(0, false, false), ipButton(0, true, false), ipButton(1, true, false)}), line++, 1);
    grid->addWidget(row({ipButton(2, true, false), ipButton(3, true, false), ipButton(1, true, true)}), line++, 1);

    grid->addWidget(caption(QStringLiteral("ShadowIPButton\nhidden, status 0-2")), line, 0);
    grid->addWidget(row({shadowIPButton(0, false), shadowIPButton(0, true), shadowIPButton(1, true),
                         shadowIPButton(2, true)}),
                    line++, 1);

    grid->addWidget(caption(QStringLiteral("NCheckBox")), line, 0);
    grid->addWidget(row({checkBox(QStringLiteral("Unchecked"), Qt::Unchecked, true),
                         checkBox(QStringLiteral("Checked"), Qt::Checked, true),
                         checkBox(QStringLiteral("Mixed"), Qt::PartiallyChecked, true),
                         checkBox(QStringLiteral("Disabled"), Qt::Unchecked, false),
                         checkBox(QStringLiteral("Disabled on"), Qt::Checked, false),
                         checkBox(QStringLiteral("Disabled mix"), Qt::PartiallyChecked, false)}),
                    line++, 1);
    auto* large = new NCheckBox(QStringLiteral("16-pixel font"), nullptr, 16);
    grid->addWidget(row({large}), line++, 1);

    grid->addWidget(caption(QStringLiteral("NRadioButton")), line, 0);
    grid->addWidget(row({radio(QStringLiteral("Off"), false, false, true), radio(QStringLiteral("On"), true, false, true),
                         radio(QStringLiteral("Hovered"), true, true, true),
                         radio(QStringLiteral("Disabled"), true, false, false)}),
                    line++, 1);

    grid->addWidget(caption(QStringLiteral("ColorToolButton\nmarks, checked, disabled")), line, 0);
    auto* marks = new QWidget;
    auto* marksLayout = new QHBoxLayout(marks);
    marksLayout->setContentsMargins(0, 0, 0, 0);
    for (int colour = 0; colour <= 7; ++colour)
        marksLayout->addWidget(colorButton(colour, colour == 1, true));
    marksLayout->addSpacing(16);
    marksLayout->addWidget(colorButton(0, false, false));
    marksLayout->addWidget(colorButton(3, false, false));
    marksLayout->addStretch();
    grid->addWidget(marks, line++, 1);

    grid->addWidget(caption(QStringLiteral("ScrollingText\nstill, ticker")), line, 0);
    grid->addWidget(row({ticker(QStringLiteral("Short text stands still"), 0),
                         ticker(QStringLiteral("A long status line that scrolls like a ticker"), 180)}),
                    line++, 1);

    grid->addWidget(caption(QStringLiteral("MovingColorLabel")), line, 0);
    auto* moving = new MovingColorLabel;
    moving->setText(QStringLiteral("Label with a \"textColor\" property"));
    moving->setProperty("textColor", QColor(47, 84, 235));
    grid->addWidget(moving, line++, 1);

    grid->setRowStretch(line, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

} // namespace

GALLERY_PAGE(12, QStringLiteral("textbuttons"), QStringLiteral("Text buttons"), createTextButtonsPage, nullptr);
