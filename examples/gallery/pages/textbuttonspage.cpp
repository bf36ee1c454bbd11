/*
 * Shows buttons, check marks and labels that carry text, one class per row, with its name at the
 * left and its samples at the right. Small helper functions each build one control in a given
 * state and return it without a parent; the layouts that take the samples hand them over to the
 * page. createTextButtonsPage() collects the samples in strips, stacks strips where a class needs
 * two lines, and passes them to a local addRow, which places title and samples and counts the
 * rows.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

using Gallery::captioned;
using Gallery::strip;

// The status text of the address buttons, coloured by their status.
const QString kStatusNames[] = {QStringLiteral("Online"), QStringLiteral("Busy"), QStringLiteral("Fault"),
                                 QStringLiteral("Offline")};

// Shows the hover look of a widget whose sheet or painting reads the mouse.
void hover(QWidget* widget, const QPoint& at)
{
    // A style reads the attribute, while code that reacts to events needs the hover event, so both
    // are given. The old position of (-1, -1) says that the mouse came from outside. sendEvent()
    // returns after delivery, so the event can live on the stack. A real enter or leave changes
    // the attribute again.
    widget->setAttribute(Qt::WA_UnderMouse);
    QHoverEvent enter(QEvent::HoverEnter, at, QPoint(-1, -1));
    QApplication::sendEvent(widget, &enter);
}

ShadowTextWidget* shadowText(const QString& text, int blur, const QColor& colour, const QColor& shadow)
{
    auto* widget = new ShadowTextWidget;
    // The widget sizes itself by its own font: give it the painting size.
    QFont font = widget->font();
    font.setPixelSize(16);
    // The class has a setFont() of its own with other parameters, and it hides the one from
    // QWidget. The qualified call reaches the base version, and the next line calls the class's
    // own.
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
    button->setFixedSize(170, 32);
    // The limit covers only the name lookup, so a status of 5 would read the last name, Offline.
    // The address and setStatus() take the number as given.
    button->setText(kStatusNames[qBound(0, status, 3)]);
    button->setIP(QStringLiteral("10.1.0.%1").arg(10 + status));
    button->setStatus(status);
    button->setTextVisible(textVisible);
    // Has to come before setChecked(), which does nothing on a button that is not checkable.
    button->setCheckable(true);
    button->setChecked(checked);
    return button;
}

ShadowIPButton* shadowIPButton(int status, bool textVisible)
{
    auto* button = new ShadowIPButton;
    button->setFixedSize(170, 32);
    button->setShadowText(kStatusNames[qBound(0, status, 3)]);
    button->setIP(QStringLiteral("10.0.0.%1").arg(1 + status));
    button->setStatus(status);
    button->setTextVisible(textVisible);
    return button;
}

NCheckBox* checkBox(const QString& text, Qt::CheckState state, bool enabled)
{
    auto* box = new NCheckBox(text, nullptr, 12);
    // Only the mixed sample gets three states; the others switch between two when clicked.
    box->setTristate(state == Qt::PartiallyChecked);
    box->setCheckState(state);
    box->setEnabled(enabled);
    return box;
}

NRadioButton* radio(const QString& text, bool checked, bool hovered, bool enabled)
{
    auto* button = new NRadioButton(text, nullptr);
    // Radio buttons under one parent normally uncheck each other. This row shows three checked
    // ones side by side, so the rule is turned off for each button.
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setFixedSize(100, 16);
    // The ring lightens while the mouse is over the button.
    button->setAttribute(Qt::WA_UnderMouse, hovered);
    button->setEnabled(enabled);
    return button;
}

Tessera::ColorToolButton* colorButton(int colour, bool checked, bool enabled)
{
    auto* button = new Tessera::ColorToolButton;
    button->setFixedSize(40, 32);
    // The number is cast to the enum, so the loop over 0 to 7 on the page depends on the numeric
    // values of the enumerators.
    button->setColorStyleSheet(Tessera::ShowColor(colour));
    button->setChecked(checked);
    button->setEnabled(enabled);
    return button;
}

ScrollingText* ticker(const QString& text, int maximumWidth)
{
    auto* label = new ScrollingText;
    // A positive maximumWidth fixes the width; zero or less sets only a minimum, so the label can
    // grow with its text. The text is set last, when these limits are in place.
    label->setFixedHeight(24);
    if (maximumWidth > 0)
        label->setFixedWidth(maximumWidth);
    else
        label->setMinimumWidth(180); // no maximum width: never scrolls
    label->setIText(text);
    return label;
}

// The class and what its row shows, in the page's left column.
QLabel* rowTitle(const QString& name, const QString& what)
{
    // The text is rich text, so callers may use tags such as <br> in it, and a literal < would
    // have to be escaped. Passing both strings to one arg() call fills the places in a single
    // pass, so a %2 inside the name would stay as it is.
    return Gallery::note(QStringLiteral("<b style=\"color: rgb(230, 230, 235)\">%1</b><br>%2").arg(name, what));
}

QWidget* createTextButtonsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    // The next free grid row. addRow holds it by reference and moves it on after placing the
    // samples, so title and samples share a row.
    int line = 0;
    auto addRow = [&](QLabel* title, QLayout* samples) {
        grid->addWidget(title, line, 0);
        grid->addLayout(samples, line++, 1);
    };

    // The first sample is created directly, without shadowText(), and so shows the class with its
    // own defaults.
    addRow(rowTitle(QStringLiteral("ShadowTextWidget"), QStringLiteral("blurred text shadow")),
           strip({captioned(new ShadowTextWidget, QStringLiteral("new: blur 5")),
                  captioned(shadowText(QStringLiteral("Sharp shadow"), 0, Qt::white, Qt::black),
                            QStringLiteral("blur 0")),
                  captioned(shadowText(QStringLiteral("Soft shadow"), 20, QColor(47, 84, 235), QColor(0, 0, 0, 200)),
                            QStringLiteral("blur 20, own colours"))}));

    auto* withIcon = toolTips(Qt::Vertical, QStringLiteral("Icon above"));
    withIcon->setIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation));
    auto* withMovie = toolTips(Qt::Horizontal, QStringLiteral("Movie"));
    // A movie plays at its own size: the icon label takes the 50 x 50 of
    // the bundle's animation.
    withMovie->setIconSize(QSize(50, 50));
    // Follows the larger icon size, which replaces the 24 x 24 set by toolTips().
    withMovie->setMovie(QStringLiteral(":/image/messagebox/loading.gif"));
    auto* withFrames = toolTips(Qt::Vertical, QStringLiteral("Loading"));
    withFrames->startGif();
    auto* noText = toolTips(Qt::Horizontal, QStringLiteral("hidden"));
    noText->setIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
    // The text stays set and is only switched off, so this sample shows the icon although it has a
    // caption.
    noText->setTextVisible(false);
    addRow(rowTitle(QStringLiteral("ToolTipsButton"), QStringLiteral("icon with caption")),
           strip({captioned(withIcon, QStringLiteral("vertical")), captioned(withMovie, QStringLiteral("horizontal, movie")),
                  captioned(withFrames, QStringLiteral("host frames")),
                  captioned(noText, QStringLiteral("no caption"))}));

    // A grid cell takes one layout here, so the two strips are stacked in a box that goes in as a
    // single row.
    auto* ipRows = new QVBoxLayout;
    ipRows->setSpacing(6);
    ipRows->addLayout(strip({ipButton(0, false, false), ipButton(0, true, false), ipButton(1, true, false)}, 10, {}));
    // The last button repeats status 1 in checked form, to be compared with the plain one at the
    // end of the strip above.
    ipRows->addLayout(strip({ipButton(2, true, false), ipButton(3, true, false), ipButton(1, true, true)}, 10, {}));
    addRow(rowTitle(QStringLiteral("IPButton"), QStringLiteral("address only,<br>status 0-3, checked")),
           ipRows);

    auto* shadowRows = new QVBoxLayout;
    shadowRows->setSpacing(6);
    shadowRows->addLayout(strip({shadowIPButton(0, false), shadowIPButton(0, true), shadowIPButton(1, true)}, 10, {}));
    shadowRows->addLayout(strip({shadowIPButton(2, true), shadowIPButton(3, true)}, 10, {}));
    addRow(rowTitle(QStringLiteral("ShadowIPButton"), QStringLiteral("texts hidden,<br>status 0-3")), shadowRows);

    auto* hovered = checkBox(QStringLiteral("Hovered"), Qt::Unchecked, true);
    // The point is given in the check box's own coordinates, near its top left corner.
    hover(hovered, QPoint(8, 8));
    // The sample with the 16-px font is made directly in the strip below, because checkBox()
    // always passes a size of 12.
    auto* checkRows = new QVBoxLayout;
    checkRows->setSpacing(8);
    checkRows->addLayout(strip({checkBox(QStringLiteral("Unchecked"), Qt::Unchecked, true), hovered,
                                checkBox(QStringLiteral("Checked"), Qt::Checked, true),
                                checkBox(QStringLiteral("Mixed"), Qt::PartiallyChecked, true),
                                new NCheckBox(QStringLiteral("16-px font"), nullptr, 16)},
                               14, {}));
    checkRows->addLayout(strip({checkBox(QStringLiteral("Disabled"), Qt::Unchecked, false),
                                checkBox(QStringLiteral("Disabled, checked"), Qt::Checked, false),
                                checkBox(QStringLiteral("Disabled, mixed"), Qt::PartiallyChecked, false)},
                               14, {}));
    addRow(rowTitle(QStringLiteral("NCheckBox"), QStringLiteral("check states")), checkRows);

    addRow(rowTitle(QStringLiteral("NRadioButton"), QStringLiteral("ring and dot")),
           strip({radio(QStringLiteral("Off"), false, false, true), radio(QStringLiteral("On"), true, false, true),
                  radio(QStringLiteral("Hovered"), true, true, true),
                  radio(QStringLiteral("Disabled"), false, false, false),
                  radio(QStringLiteral("Disabled, on"), true, false, false)},
                 10, {}));

    // A container that carries the style sheet for the colour buttons alone. In its selectors the
    // two dashes stand for the :: of the namespace. Rules of equal weight are decided by their
    // order, so a checked and disabled button takes its background from the later :disabled rule,
    // and its border from the last rule, which names both states.
    auto* marks = new QWidget;
    // The button's own face is the host's tool-button style; this host
    // outlines the checked one in its accent colour.
    marks->setStyleSheet(QStringLiteral(
        "Tessera--ColorToolButton { background: rgb(47, 47, 52); border: 1px solid rgb(67, 67, 75); "
        "border-radius: 4px; }"
        "Tessera--ColorToolButton:hover { border-color: rgb(197, 221, 254); }"
        "Tessera--ColorToolButton:checked { background: rgb(40, 52, 96); border: 2px solid rgb(47, 84, 235); }"
        "Tessera--ColorToolButton:disabled { background: rgba(47, 47, 52, 0.3); "
        "border-color: rgba(67, 67, 75, 0.3); }"
        "Tessera--ColorToolButton:checked:disabled { border: 2px solid rgba(47, 84, 235, 0.3); }"));
    auto* marksLayout = new QHBoxLayout(marks);
    marksLayout->setContentsMargins(0, 0, 0, 0);
    marksLayout->setSpacing(6);
    // Eight enabled buttons, with number 1 checked. The two after the gap are disabled, one
    // unchecked and one checked.
    for (int colour = 0; colour <= 7; ++colour)
        marksLayout->addWidget(colorButton(colour, colour == 1, true));
    marksLayout->addSpacing(18);
    marksLayout->addWidget(colorButton(0, false, false));
    marksLayout->addWidget(colorButton(3, true, false));
    marksLayout->addStretch();
    // addRow takes a layout, so the container widget is wrapped in one.
    auto* marksBox = new QHBoxLayout;
    marksBox->addWidget(marks);
    addRow(rowTitle(QStringLiteral("ColorToolButton"),
                    QStringLiteral("red checked;<br>last two disabled")),
           marksBox);

    auto* moving = new MovingColorLabel;
    moving->setText(QStringLiteral("MovingColorLabel"));
    // Set by name through the property system, so a misspelt name would not fail to compile but
    // would add a dynamic property instead.
    moving->setProperty("textColor", QColor(47, 84, 235));
    addRow(rowTitle(QStringLiteral("ScrollingText"), QStringLiteral("still, ticker;<br>MovingColorLabel")),
           strip({ticker(QStringLiteral("Short text stands still"), 0),
                  ticker(QStringLiteral("A long status line that scrolls like a ticker"), 180), moving},
                 16, {}));

    // After eight calls of addRow the counter stands at 8, one past the last used row. That empty
    // row takes the spare height, so the rows above stay close together.
    grid->setRowStretch(line, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

} // namespace

GALLERY_PAGE(12, QStringLiteral("textbuttons"), QStringLiteral("Text buttons"), createTextButtonsPage, nullptr);
