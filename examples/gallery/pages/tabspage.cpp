#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
    return label;
}

void hover(QWidget* widget)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
}

const QStringList kTexts = {QStringLiteral("Screen"), QStringLiteral("Cabinet"), QStringLiteral("Module")};

// Puts a switch onto a segment without waiting for its slide.
template <typename Switch>
Switch* placed(Switch* widget, int index, bool enabled = true)
{
    widget->setFixedSize(300, 32);
    widget->setTextList(kTexts);
    widget->setCheckedIndex(index);
    widget->setOffset(widget->width() / kTexts.size() * index);
    widget->setEnabled(enabled);
    return widget;
}

QIcon bundleIcon()
{
    return QIcon(QStringLiteral(":/image/messagebox/icon_info_14.png"));
}

QWidget* createTabsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(24);
    int row = 0;

    grid->addWidget(caption(QStringLiteral("Tessera::MutiSwitchButton: first, last segment, disabled "
                                           "(the highlight slides on a click)")),
                    row++, 0, 1, 4);
    grid->addWidget(placed(new Tessera::MutiSwitchButton(page), 0), row, 0);
    grid->addWidget(placed(new Tessera::MutiSwitchButton(page), 2), row, 1);
    grid->addWidget(placed(new Tessera::MutiSwitchButton(page), 1, false), row++, 2);

    grid->addWidget(caption(QStringLiteral("Tessera::TabSwitchButton, underline style: first, middle tab, disabled")),
                    row++, 0, 1, 4);
    for (int i = 0; i < 3; ++i)
        grid->addWidget(placed(new Tessera::TabSwitchButton(Tessera::TabSwitchButton::Type_UnderLine, page), i == 2 ? 1 : i,
                               i != 2),
                        row, i);
    ++row;
    grid->addWidget(caption(QStringLiteral("TabSwitchButton, filled style: first tab, last tab with radii 6/4, "
                                           "disabled")),
                    row++, 0, 1, 4);
    for (int i = 0; i < 3; ++i) {
        auto* tab = placed(new Tessera::TabSwitchButton(Tessera::TabSwitchButton::Type_Filled, page), i == 1 ? 2 : 0,
                           i != 2);
        if (i == 1)
            tab->setRadius(6, 4);
        grid->addWidget(tab, row, i);
    }
    ++row;

    grid->addWidget(caption(QStringLiteral("BreatButton: idle (host style \"BreatButton\"), breathing, breathing "
                                           "with an icon, checked but disabled")),
                    row++, 0, 1, 4);
    {
        auto* strip = new QHBoxLayout;
        strip->setSpacing(12);
        auto* idle = new BreatButton(QStringLiteral("Start"), page);
        idle->setObjectName(QStringLiteral("BreatButton"));
        auto* breathing = new BreatButton(QStringLiteral("Recording"), page);
        breathing->setBreath(true);
        auto* withIcon = new BreatButton(QStringLiteral("Live"), page);
        withIcon->setIcon(bundleIcon());
        withIcon->setIconSize(QSize(14, 14));
        withIcon->setBreath(true);
        auto* disabled = new BreatButton(QStringLiteral("Paused"), page);
        disabled->setObjectName(QStringLiteral("BreatButton"));
        disabled->setBreath(true);
        disabled->setEnabled(false);
        for (BreatButton* button : {idle, breathing, withIcon, disabled}) {
            button->setFixedSize(button->sizeHint().width() + 20, 30);
            strip->addWidget(button);
        }
        strip->addStretch();
        grid->addLayout(strip, row++, 0, 1, 4);
    }

    grid->addWidget(caption(QStringLiteral("CutBreatButton: idle, hovered, open (breathing), disabled")), row++, 0, 1,
                    4);
    {
        auto* strip = new QHBoxLayout;
        strip->setSpacing(12);
        for (int state = 0; state < 4; ++state) {
            auto* button = new CutBreatButton(page);
            button->setIcon(bundleIcon());
            button->setIconSize(QSize(14, 14));
            button->setFixedSize(36, 30);
            if (state == 1)
                hover(button);
            if (state == 2)
                button->setIsOpenBreath(true);
            if (state == 3)
                button->setEnabled(false);
            strip->addWidget(button);
        }
        strip->addStretch();
        grid->addLayout(strip, row++, 0, 1, 4);
    }

    grid->addWidget(caption(QStringLiteral("RoundedWidget: all corners, top, left with a border, "
                                           "bottom-right (hovered), picture")),
                    row++, 0, 1, 4);
    {
        auto* strip = new QHBoxLayout;
        strip->setSpacing(12);
        auto card = [page](RoundedWidget::RadiusType type) {
            auto* widget = new RoundedWidget(page, type);
            widget->setFixedSize(110, 60);
            widget->setRadius(12);
            widget->setBackgroundColor(QColor(59, 59, 69), RoundedWidget::Color_Normal);
            widget->setBackgroundColor(QColor(82, 82, 96), RoundedWidget::Color_Hover);
            widget->setBackgroundColor(QColor(47, 84, 235), RoundedWidget::Color_Pressed);
            return widget;
        };
        strip->addWidget(card(RoundedWidget::Radius_All));
        strip->addWidget(card(RoundedWidget::Radius_Top));
        auto* bordered = card(RoundedWidget::Radius_Left);
        bordered->setBorderColor(QColor(47, 84, 235));
        bordered->setBorderWidth(2);
        strip->addWidget(bordered);
        auto* hovered = card(RoundedWidget::Radius_BottomRight);
        hover(hovered);
        strip->addWidget(hovered);
        auto* picture = card(RoundedWidget::Radius_All);
        picture->setBackgroundImage(QPixmap(QStringLiteral(":/image/colorpicker/colorpicker.png")));
        strip->addWidget(picture);
        strip->addStretch();
        grid->addLayout(strip, row++, 0, 1, 4);
    }

    grid->addWidget(caption(QStringLiteral("Tessera::TitleButton: a row of page titles, the second checked, the "
                                           "third with an alarm")),
                    row++, 0, 1, 4);
    {
        auto* strip = new QHBoxLayout;
        strip->setSpacing(12);
        strip->setSpacing(0);
        const QStringList titles = {QStringLiteral("Overview"), QStringLiteral("Monitoring"), QStringLiteral("Alarms")};
        for (int i = 0; i < titles.size(); ++i) {
            auto* title = new Tessera::TitleButton(page);
            title->setText(titles[i]);
            if (i == 0)
                title->setChecked(true); // toggled once, so its underline carries the property
            if (i == 1)
                title->setChecked(true);
            if (i == 2)
                title->setAlarm(true);
            strip->addWidget(title);
        }
        strip->addStretch();
        grid->addLayout(strip, row++, 0, 1, 4);
    }

    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

} // namespace

GALLERY_PAGE(17, QStringLiteral("tabs"), QStringLiteral("Switches and tabs"), createTabsPage, nullptr);
