/*
 * Lays out switches with several segments, breathing buttons, rounded cards and page titles, one
 * section below the other, in fixed states that can be compared at a glance. Most samples are set
 * up first, then wrapped by captioned() and lined up by strip(); the titles use a grid of their
 * own. placed() prepares the segmented switches, and a local lambda prepares the cards. Samples
 * that need further settings are built ahead of the strip that shows them.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using Gallery::captioned;
using Gallery::heading;
using Gallery::hover;
using Gallery::strip;

// The number of texts is also the number of segments, and placed() divides the width by it.
const QStringList kTexts = {QStringLiteral("Screen"), QStringLiteral("Cabinet"), QStringLiteral("Module")};

// Puts a switch onto a segment without waiting for its slide.
template <typename Switch>
Switch* placed(Switch* widget, int index, bool enabled = true)
{
    // The size has to be fixed first, because the offset below is worked out from width(). The
    // switch is returned so that the call can stand inside captioned(), and as a template it
    // serves both switch classes without a common base for these setters.
    widget->setFixedSize(236, 32);
    widget->setTextList(kTexts);
    widget->setCheckedIndex(index);
    // The division comes first and drops the remainder: 236 / 3 = 78, so index 2 lands at 156. The
    // offset follows the index, so it is the last position written.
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
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);

    column->addWidget(heading(QStringLiteral("Tessera::MutiSwitchButton: the highlight slides on a click")));
    column->addLayout(strip({captioned(placed(new Tessera::MutiSwitchButton(page), 0), QStringLiteral("first")),
                             captioned(placed(new Tessera::MutiSwitchButton(page), 2), QStringLiteral("last")),
                             captioned(placed(new Tessera::MutiSwitchButton(page), 1, false),
                                       QStringLiteral("disabled"))}));

    column->addWidget(heading(QStringLiteral("Tessera::TabSwitchButton: underline and filled styles")));
    column->addLayout(
        strip({captioned(placed(new Tessera::TabSwitchButton(Tessera::TabSwitchButton::Type_UnderLine, page), 0),
                         QStringLiteral("underline, first")),
               captioned(placed(new Tessera::TabSwitchButton(Tessera::TabSwitchButton::Type_UnderLine, page), 1),
                         QStringLiteral("underline, middle")),
               captioned(placed(new Tessera::TabSwitchButton(Tessera::TabSwitchButton::Type_UnderLine, page), 1, false),
                         QStringLiteral("underline, disabled"))}));
    // Built ahead of its strip because the radii need a call that placed() does not make.
    auto* radii = placed(new Tessera::TabSwitchButton(Tessera::TabSwitchButton::Type_Filled, page), 2);
    radii->setRadius(6, 4);
    column->addLayout(
        strip({captioned(placed(new Tessera::TabSwitchButton(Tessera::TabSwitchButton::Type_Filled, page), 0),
                         QStringLiteral("filled, first")),
               captioned(radii, QStringLiteral("filled, last, radii 6/4")),
               captioned(placed(new Tessera::TabSwitchButton(Tessera::TabSwitchButton::Type_Filled, page), 0, false),
                         QStringLiteral("filled, disabled"))}));

    column->addWidget(heading(QStringLiteral("BreatButton and CutBreatButton: a one-second breath while on")));
    auto* idle = new BreatButton(QStringLiteral("Start"), page);
    // Gives a style sheet an object name to select. The idle and the disabled button carry it, and
    // the two that breathe while enabled do not.
    idle->setObjectName(QStringLiteral("BreatButton"));
    auto* breathing = new BreatButton(QStringLiteral("Recording"), page);
    breathing->setBreath(true);
    auto* withIcon = new BreatButton(QStringLiteral("Live"), page);
    withIcon->setIcon(bundleIcon());
    withIcon->setIconSize(QSize(14, 14));
    withIcon->setBreath(true);
    auto* disabled = new BreatButton(QStringLiteral("Paused"), page);
    disabled->setObjectName(QStringLiteral("BreatButton"));
    // Breathing is switched on before the button is disabled, so the sample holds both states at
    // once, as its caption says.
    disabled->setBreath(true);
    disabled->setEnabled(false);
    // Runs once texts and icons are set, because the size hint depends on them. Each button gets
    // 12 px more than its hint and the common height of 30.
    for (BreatButton* button : {idle, breathing, withIcon, disabled})
        button->setFixedSize(button->sizeHint().width() + 12, 30);
    column->addLayout(strip({captioned(idle, QStringLiteral("idle, host style")),
                             captioned(breathing, QStringLiteral("breathing")),
                             captioned(withIcon, QStringLiteral("breathing, icon")),
                             captioned(disabled, QStringLiteral("on, disabled"))}));
    QVector<QWidget*> cuts;
    // The loop below compares the position in this list with 1, 2 and 3, so a changed order needs
    // changed tests as well. The idle entry at 0 gets no extra call.
    const QStringList cutStates = {QStringLiteral("idle"), QStringLiteral("hover"), QStringLiteral("open"),
                                   QStringLiteral("disabled")};
    for (int state = 0; state < cutStates.size(); ++state) {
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
        cuts.append(captioned(button, QStringLiteral("Cut: ") + cutStates[state]));
    }
    column->addLayout(strip(cuts));

    column->addWidget(heading(QStringLiteral("RoundedWidget: a card with chosen rounded corners")));
    // Each call makes a new card on the page with the same size, radius and three state colours,
    // so that the samples differ in their corners. What is set on the result afterwards overrides
    // these defaults.
    auto card = [page](RoundedWidget::RadiusType type) {
        auto* widget = new RoundedWidget(page, type);
        widget->setFixedSize(100, 56);
        widget->setRadius(12);
        widget->setBackgroundColor(QColor(59, 59, 69), RoundedWidget::Color_Normal);
        widget->setBackgroundColor(QColor(82, 82, 96), RoundedWidget::Color_Hover);
        widget->setBackgroundColor(QColor(47, 84, 235), RoundedWidget::Color_Pressed);
        return widget;
    };
    auto* bordered = card(RoundedWidget::Radius_Left);
    bordered->setBorderColor(QColor(47, 84, 235));
    bordered->setBorderWidth(2);
    auto* hoveredCard = card(RoundedWidget::Radius_BottomRight);
    // Called on a finished card, with its size and hover colour already set.
    hover(hoveredCard);
    // The picture is drawn stretched over the card: a round picture takes
    // a square card.
    auto* picture = card(RoundedWidget::Radius_All);
    // Replaces the 100 x 56 that card() has just set.
    picture->setFixedSize(56, 56);
    picture->setBackgroundImage(QPixmap(QStringLiteral(":/image/colorpicker/colorpicker.png")));
    column->addLayout(strip({captioned(card(RoundedWidget::Radius_All), QStringLiteral("all corners")),
                             captioned(card(RoundedWidget::Radius_Top), QStringLiteral("top")),
                             captioned(bordered, QStringLiteral("left, border")),
                             captioned(hoveredCard, QStringLiteral("bottom-right, hover")),
                             captioned(picture, QStringLiteral("picture"))},
                            14));

    column->addWidget(heading(QStringLiteral("Tessera::TitleButton: a row of page titles")));
    // One parent for the titles, so that they are exclusive.
    auto* titles = new QGridLayout;
    titles->setHorizontalSpacing(0);
    titles->setVerticalSpacing(3);
    const QStringList names = {QStringLiteral("Overview"), QStringLiteral("Monitoring"), QStringLiteral("Alarms"),
                               QStringLiteral("Settings")};
    const QStringList looks = {QStringLiteral("normal"), QStringLiteral("checked"), QStringLiteral("with an alarm"),
                               QStringLiteral("hover")};
    // The index picks the name, the look and the grid column together, so both lists need the same
    // length and order.
    for (int i = 0; i < names.size(); ++i) {
        auto* title = new Tessera::TitleButton(page);
        title->setText(names[i]);
        if (i == 0)
            title->setChecked(true); // toggled once, so its underline carries the property
        // The titles are exclusive, so checking this one unchecks title 0. That leaves title 0
        // with the normal look after one toggle, and it works only because title 0 was checked in
        // an earlier pass.
        if (i == 1)
            title->setChecked(true);
        if (i == 2)
            title->setAlarm(true);
        if (i == 3)
            hover(title);
        // The title was created with the page as its parent, and the layout ends up on that same
        // page, so the titles remain siblings.
        titles->addWidget(title, 0, i);
        titles->addWidget(Gallery::note(looks[i], Qt::AlignHCenter | Qt::AlignTop), 1, i);
    }
    // The titles fill columns 0 to 3; column 4 is empty and takes the spare width, which keeps
    // them side by side without gaps.
    titles->setColumnStretch(names.size(), 1);
    column->addLayout(titles);

    // Takes the spare height, so the sections keep to the top when the page is taller than they
    // need.
    column->addStretch(1);
    return page;
}

} // namespace

GALLERY_PAGE(17, QStringLiteral("tabs"), QStringLiteral("Switches and tabs"), createTabsPage, nullptr);
