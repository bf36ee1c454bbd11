/*
 * Drives two composite buttons, each an icon label and a text label inside a frame, with synthetic
 * mouse and hover events, and checks what they show and emit. The buttons publish their look as
 * status strings in dynamic properties, so most tests send an event and then read the property
 * back. The helpers in the unnamed namespace deliver events synchronously and find the inner
 * labels; the test slots build on them, and Qt Test feeds the data-driven ones from their "_data"
 * partners. Tests that open a menu must schedule their check before sending the press, because the
 * press returns only once the menu has closed.
 */
#include "support/mouse.h"
#include "support/testmain.h"

#include <tessera/widgets/icontextbutton.h>
#include <tessera/widgets/sidetextbutton.h>
#include <zrwidgets/qssloader.h>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

using tessera::IconTextButton;
using Tessera::SideTextButton;

namespace {

// sendEvent delivers at once and leaves ownership with the caller, so the event can live on the
// stack and the new status can be read on the next line. The real cursor is not moved.
void enter(QWidget* widget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// Both halves use the same point inside the widget, so the release counts as a click. The widget
// is used again after the press, so it must survive the press; a slot that destroys it may run
// only during the release.
void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at(2, 2);
    TestSupport::sendMouse(widget, QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button);
    TestSupport::sendMouse(widget, QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button);
}

// A property that was never set reads as an invalid QVariant and so as an empty string. A
// comparison with a status name then fails in the test instead of crashing.
QString status(const QObject* object, const char* property)
{
    return object->property(property).toString();
}

// Looks only at whether the property exists, not at its value, so it finds the label in any
// status. Returns null when no label carries it.
QLabel* labelWith(const QWidget* frame, const char* property)
{
    const auto labels = frame->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->property(property).isValid())
            return label;
    }
    return nullptr;
}

// Borrowed pointers into one button: they dangle once that button is gone. A member stays null
// when its lookup fails, so tests that depend on one can verify it first.
struct SideParts {
    QLabel* icon = nullptr;
    QLabel* text = nullptr;
    QLabel* arrow = nullptr;
    QHBoxLayout* layout = nullptr;
};

// The icon is found by elimination, because its status property has no fixed name. This relies on
// the button having exactly three labels: with a fourth, the last unmatched one would win. The
// arrow is found even when it is a child of the button that the layout does not manage.
SideParts parts(const SideTextButton& button)
{
    SideParts p;
    p.text = labelWith(&button, "SideTextButtonTextLabel");
    p.arrow = labelWith(&button, "menuMarkLabel");
    const auto labels = button.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label != p.text && label != p.arrow)
            p.icon = label;
    }
    p.layout = qobject_cast<QHBoxLayout*>(button.layout());
    return p;
}

// Records the presses and releases that travel up from a child.
class MouseSink : public QWidget
{
public:
    // Counts only what arrives here. The overriding handlers do not call the base class, so the
    // events stay accepted and go no further up.
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// Runs `check` once the button's menu is open, then closes it. A watchdog
// closes any popup left open so a failed lookup cannot hang the test.
void whileMenuOpen(std::function<void(QMenu*)> check)
{
    // A zero timer fires on the next pass of an event loop, here the one that runs while the menu
    // is open. The function must therefore be called before the press. The std::function is copied
    // into the timer, but whatever the caller's lambda captured by reference must still be alive
    // when it fires.
    QTimer::singleShot(0, [check] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The argument is null when the active popup is missing or is not a QMenu, so a check that
        // uses it has to test it.
        check(menu);
        // The popup is looked up again instead of reusing the pointer above, since the check may
        // have destroyed the button and its menu with it.
        if (auto* still = QApplication::activePopupWidget())
            still->close();
    });
    // This timer is not cancelled when the menu closes normally. It captures nothing, so it can
    // fire after the test's locals are gone, and it then closes whichever popup is active at that
    // moment.
    QTimer::singleShot(3000, [] {
        if (auto* popup = QApplication::activePopupWidget())
            popup->close();
    });
}

} // namespace

// Qt Test runs each private slot as a test. A slot with a partner of the same name plus "_data"
// runs once per row of that partner, and QFETCH reads the columns by name and type, so both must
// match exactly.
class TestSideTextButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before the other slots, so the buttons in all tests are created under this
        // application-wide sheet.
        qApp->setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));
    }

    // IconTextButton
    void iconTextNames();
    void iconTextClicks_data();
    void iconTextClicks();
    void iconTextDisabled();
    void iconTextCheckedIgnoresHover();
    void iconTextHostSheetFollowsStatus();
    void iconTextSlotDeletesButton();
    void iconTextRenameSlotDeletesButton_data();
    void iconTextRenameSlotDeletesButton();
    void longTextKeepsWindowBounded_data();
    void longTextKeepsWindowBounded();
    void extremeSizesAndSpacings();

    // SideTextButton
    void sideOrder_data();
    void sideOrder();
    void sideTextAndSignal();
    void sideDirectionSwap();
    void sideStatusColours_data();
    void sideStatusColours();
    void sideIconProperty();
    void sideClicks_data();
    void sideClicks();
    void sideMenuOpens_data();
    void sideMenuOpens();
    void sideMenuArrow();
    void sideDeletedWhileMenuOpen();
    void sideAcceptEvent_data();
    void sideAcceptEvent();
};

// One base name yields three object names: "Export" gives ExportFrame, ExportIcon and ExportText.
// Host code and style sheets find the parts by these names, and all three objects carry the status
// property.
void TestSideTextButton::iconTextNames()
{
    IconTextButton button;
    button.setButtonObjectName(QStringLiteral("Export"));
    QCOMPARE(button.objectName(), QStringLiteral("ExportFrame"));
    QLabel* icon = button.findChild<QLabel*>(QStringLiteral("ExportIcon"));
    QLabel* text = button.findChild<QLabel*>(QStringLiteral("ExportText"));
    QVERIFY(icon && text);
    for (const QObject* part : {static_cast<const QObject*>(&button), static_cast<const QObject*>(icon),
                                static_cast<const QObject*>(text)})
        QCOMPARE(status(part, "IconTextButton"), QStringLiteral("normal"));

    button.setText(QStringLiteral("Export"));
    button.setIconSize(QSize(18, 14));
    QCOMPARE(text->text(), QStringLiteral("Export"));
    // Equal minimum and maximum sizes mean the icon is fixed at 18 by 14 and the layout cannot
    // stretch it.
    QCOMPARE(icon->minimumSize(), QSize(18, 14));
    QCOMPARE(icon->maximumSize(), QSize(18, 14));
    button.setSpacing(9);
    button.setMargins(1, 2, 3, 4);
    QCOMPARE(button.layout()->spacing(), 9);
    QCOMPARE(button.layout()->contentsMargins(), QMargins(1, 2, 3, 4));
}

void TestSideTextButton::iconTextClicks_data()
{
    QTest::addColumn<bool>("checkable");
    // One entry per click. A checkable button reports its new state, true and then false; a plain
    // one reports false both times and falls back to normal after each release.
    QTest::addColumn<QList<bool>>("arguments");
    QTest::addColumn<QStringList>("statuses");
    QTest::newRow("checkable") << true << QList<bool>{true, false}
                               << QStringList{QStringLiteral("pressed"), QStringLiteral("normal")};
    QTest::newRow("plain") << false << QList<bool>{false, false}
                           << QStringList{QStringLiteral("normal"), QStringLiteral("normal")};
}

void TestSideTextButton::iconTextClicks()
{
    QFETCH(bool, checkable);
    QFETCH(QList<bool>, arguments);
    QFETCH(QStringList, statuses);

    IconTextButton button;
    button.setButtonObjectName(QStringLiteral("B"));
    button.setCheckable(checkable);
    // Both slots append to the same list, which shows their relative order: on each click
    // signal_frameClicked comes before signal_buttonClicked. Two separate spies would only give
    // counts.
    QStringList order;
    QList<bool> got;
    connect(&button, &IconTextButton::signal_frameClicked, this, [&](bool checked) {
        order << QStringLiteral("frame");
        got << checked;
    });
    connect(&button, &IconTextButton::signal_buttonClicked, this, [&] { order << QStringLiteral("button"); });

    for (int i = 0; i < 2; ++i) {
        const QPoint at(2, 2);
        TestSupport::sendMouse(&button, QEvent::MouseButtonPress, at, at);
        QCOMPARE(status(&button, "IconTextButton"), QStringLiteral("pressed"));
        TestSupport::sendMouse(&button, QEvent::MouseButtonRelease, at, at);
        QCOMPARE(status(&button, "IconTextButton"), statuses[i]);
    }
    QCOMPARE(got, arguments);
    QCOMPARE(order, (QStringList{QStringLiteral("frame"), QStringLiteral("button"), QStringLiteral("frame"),
                                 QStringLiteral("button")}));

    // Other buttons neither restyle nor emit.
    click(&button, Qt::RightButton);
    // Still the two entries from the left clicks, so the right click added none.
    QCOMPARE(got.size(), 2);
    QCOMPARE(status(&button, "IconTextButton"), statuses.last());
}

void TestSideTextButton::iconTextDisabled()
{
    IconTextButton button;
    button.setButtonObjectName(QStringLiteral("B"));
    // Checked before it is disabled, so that enabling it later has a state to bring back.
    button.setCheckable(true);
    button.setChecked(true);
    QSignalSpy frame(&button, &IconTextButton::signal_frameClicked);
    QSignalSpy clicked(&button, &IconTextButton::signal_buttonClicked);

    button.setButtonEnable(false);
    QVERIFY(!button.isButtonEnable());
    QLabel* icon = button.findChild<QLabel*>(QStringLiteral("BIcon"));
    QVERIFY(!icon->isEnabled());
    // Hover, click and leave each could overwrite the status, so all three are sent before
    // checking that "disabled" survived them.
    enter(&button);
    click(&button);
    leave(&button);
    QCOMPARE(status(&button, "IconTextButton"), QStringLiteral("disabled"));
    QCOMPARE(frame.count(), 0);
    QCOMPARE(clicked.count(), 0);

    // Enabling again shows the checked state it kept.
    button.setButtonEnable(true);
    QVERIFY(icon->isEnabled());
    QCOMPARE(status(&button, "IconTextButton"), QStringLiteral("pressed"));
    // With checkable switched off, the next enabling no longer brings back the pressed look.
    button.setCheckable(false);
    button.setButtonEnable(true);
    QCOMPARE(status(&button, "IconTextButton"), QStringLiteral("normal"));
}

void TestSideTextButton::iconTextCheckedIgnoresHover()
{
    IconTextButton button;
    button.setButtonObjectName(QStringLiteral("B"));
    // Checked and checkable are independent here: a button set checked from code looks pressed
    // even though clicks would not toggle it.
    button.setChecked(true); // not checkable
    QCOMPARE(status(&button, "IconTextButton"), QStringLiteral("pressed"));
    enter(&button);
    // On an unchecked button this leave would restore "normal", as the second half of the test
    // shows; the checked look has to outlast it.
    leave(&button);
    QCOMPARE(status(&button, "IconTextButton"), QStringLiteral("pressed"));
    button.setChecked(false);
    QCOMPARE(status(&button, "IconTextButton"), QStringLiteral("normal"));
    enter(&button);
    QCOMPARE(status(&button, "IconTextButton"), QStringLiteral("hover"));
    leave(&button);
    QCOMPARE(status(&button, "IconTextButton"), QStringLiteral("normal"));
}

void TestSideTextButton::iconTextHostSheetFollowsStatus()
{
    QWidget host;
    // The rules match on both object name and property value. Qt does not re-evaluate such
    // selectors by itself when a dynamic property changes, so the colours prove that the button
    // restyles its label after a rename and after a status change.
    host.setStyleSheet(QStringLiteral("QLabel#PlayText[IconTextButton=\"normal\"] { color: rgb(10, 20, 30); }"
                                      "QLabel#PlayText[IconTextButton=\"hover\"] { color: rgb(40, 50, 60); }"));
    auto* button = new IconTextButton(&host);
    button->setText(QStringLiteral("Play"));
    // Shown before it is named, so the label has already been styled once under its old name and
    // the rename has to trigger a fresh match.
    host.show();
    button->setButtonObjectName(QStringLiteral("Play"));
    QLabel* text = button->findChild<QLabel*>(QStringLiteral("PlayText"));
    QCOMPARE(text->palette().color(QPalette::WindowText), QColor(10, 20, 30));
    enter(button);
    QCOMPARE(text->palette().color(QPalette::WindowText), QColor(40, 50, 60));
}

void TestSideTextButton::iconTextSlotDeletesButton()
{
    QWidget parent;
    QPointer<IconTextButton> button = new IconTextButton(&parent);
    // The slot destroys the sender while its signal is still being emitted. The button is also the
    // connection's context object, so the connection ends with it.
    connect(button.data(), &IconTextButton::signal_frameClicked, button.data(), [&] { delete button.data(); });
    click(button.data());
    // The QPointer clears itself on destruction, so null proves that the slot really ran.
    QVERIFY(button.isNull());
}

void TestSideTextButton::iconTextRenameSlotDeletesButton_data()
{
    // Which of the three renamed objects the host's slot listens to.
    QTest::addColumn<QString>("part");
    // The empty part stands for the button itself, which needs no lookup.
    QTest::newRow("frame") << QString();
    QTest::newRow("icon") << QStringLiteral("Icon");
    QTest::newRow("text") << QStringLiteral("Text");
}

void TestSideTextButton::iconTextRenameSlotDeletesButton()
{
    QFETCH(QString, part);
    QWidget parent;
    QPointer<IconTextButton> button = new IconTextButton(&parent);
    QObject* watched = button.data();
    if (!part.isEmpty()) {
        // The labels can be found only after a first naming: "Old" plus "Icon" gives OldIcon. The
        // later name must differ, because objectNameChanged is not emitted when the name stays the
        // same.
        button->setButtonObjectName(QStringLiteral("Old"));
        watched = button->findChild<QLabel*>(QStringLiteral("Old") + part);
        QVERIFY(watched);
    }
    // The button is destroyed from inside setButtonObjectName, at a different stage of the
    // renaming for each row.
    connect(watched, &QObject::objectNameChanged, button.data(), [&] { delete button.data(); });
    button->setButtonObjectName(QStringLiteral("New"));
    QVERIFY(button.isNull());
}

void TestSideTextButton::longTextKeepsWindowBounded_data()
{
    QTest::addColumn<bool>("side");
    QTest::newRow("side text button") << true;
    QTest::newRow("icon text button") << false;
}

void TestSideTextButton::longTextKeepsWindowBounded()
{
    QFETCH(bool, side);
    // A text some 900,000 pixels wide: the window stays about a picture's
    // edge wide, and the label keeps the whole text.
    const QString text(100000, QLatin1Char('W'));
    QScopedPointer<QWidget> button;
    if (side)
        button.reset(new SideTextButton(QStringLiteral("Side"), SideTextButton::IconTextMenu, nullptr));
    else
        button.reset(new IconTextButton);
    button->show();
    // The text is set only once the window is on screen, so the test covers a live window growing
    // and not just its first size.
    QVERIFY(QTest::qWaitForWindowExposed(button.data()));
    if (auto* s = qobject_cast<SideTextButton*>(button.data()))
        s->setText(text);
    else
        static_cast<IconTextButton*>(button.data())->setText(text);
    // The layout requests travel up one widget per pass.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();
    // 4096 is the limit for the text label; the extra 64 pixels leave room for the icon, spacing
    // and margins, 4160 in all.
    QVERIFY2(button->width() <= 4096 + 64, qPrintable(QString::number(button->width())));
    QVERIFY2(button->minimumSizeHint().width() <= 4096 + 64, qPrintable(QString::number(button->minimumSizeHint().width())));
    // The label is found by its full text, which works for both button classes and also shows that
    // the text was not shortened.
    QLabel* label = nullptr;
    for (QLabel* l : button->findChildren<QLabel*>())
        if (l->text() == text)
            label = l;
    QVERIFY(label);
    QCOMPARE(label->width(), 4096);
}

void TestSideTextButton::sideOrder_data()
{
    // The numbers are cast straight to CombineDirection, so these rows depend on the enum's
    // values.
    QTest::addColumn<int>("direction");
    QTest::newRow("text-icon") << 0;
    QTest::newRow("icon-text-menu") << 1;
}

void TestSideTextButton::sideOrder()
{
    QFETCH(int, direction);
    SideTextButton button(QStringLiteral("Layers"), SideTextButton::CombineDirection(direction));
    const SideParts p = parts(button);
    QVERIFY(p.icon && p.text && p.arrow && p.layout);
    QCOMPARE(p.text->text(), QStringLiteral("Layers"));
    QCOMPARE(p.layout->spacing(), 7);
    QCOMPARE(p.layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(p.arrow->size(), QSize(16, 16));
    // isHidden is used because the button is not shown yet: isVisible would be false for any
    // child, whatever its own setting.
    QVERIFY(p.arrow->isHidden());
    QCOMPARE(status(p.text, "SideTextButtonTextLabel"), QStringLiteral("normal"));
    QCOMPARE(status(p.arrow, "menuMarkLabel"), QStringLiteral("normal"));
    if (direction == 0) {
        QCOMPARE(p.layout->indexOf(p.text), 0);
        QCOMPARE(p.layout->indexOf(p.icon), 1);
        // An index of -1 means the layout does not manage the arrow, although it is still a child
        // of the button.
        QCOMPARE(p.layout->indexOf(p.arrow), -1);
        // Switched on, the loose arrow stands at the right edge, in room the layout leaves free.
        button.setIsHaveMenu(true);
        button.resize(120, 30);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QCOMPARE(p.layout->indexOf(p.arrow), -1);
        QVERIFY(p.arrow->isVisible());
        // In a button of 120 by 30 the arrow of 16 by 16 sits at x = 120 - 16 = 104 and is centred
        // at y = (30 - 16) / 2 = 7.
        QCOMPARE(p.arrow->geometry(), QRect(104, 7, 16, 16));
        // QRect::right() is the last column inside the rectangle, so a strict comparison is enough
        // to rule out an overlap.
        QVERIFY(p.icon->geometry().right() < p.arrow->x());
    } else {
        QCOMPARE(p.layout->indexOf(p.icon), 0);
        QCOMPARE(p.layout->indexOf(p.text), 1);
        QCOMPARE(p.layout->indexOf(p.arrow), 2);
    }
}

void TestSideTextButton::sideTextAndSignal()
{
    SideTextButton button;
    QSignalSpy changed(&button, &SideTextButton::signal_textChanged);
    button.setText(QStringLiteral("Screens"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(button.text(), QStringLiteral("Screens"));
}

void TestSideTextButton::sideDirectionSwap()
{
    SideTextButton button;
    const SideParts p = parts(button);
    // Gives the icon a definite width for the comparison of positions at the end.
    p.icon->setFixedSize(10, 10);
    button.setText(QStringLiteral("Text"));
    button.setDirection(SideTextButton::IconTextMenu); // current: nothing changes
    QCOMPARE(p.layout->indexOf(p.icon), 0);

    // Only icon and text trade places. The arrow keeps index 2, unlike in a button constructed as
    // text-icon, where it is outside the layout.
    button.setDirection(SideTextButton::TextIcon);
    QCOMPARE(p.layout->indexOf(p.text), 0);
    QCOMPARE(p.layout->indexOf(p.icon), 1);
    QCOMPARE(p.layout->indexOf(p.arrow), 2);
    // Asking for the current direction again must not swap the two back.
    button.setDirection(SideTextButton::TextIcon);
    QCOMPARE(p.layout->indexOf(p.text), 0);

    // The exchange survives the next layout pass.
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    p.layout->activate();
    QVERIFY(p.text->x() < p.icon->x());
}

void TestSideTextButton::sideStatusColours_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("colour");
    // The alpha is truncated: 0.89 * 255 = 226.95 becomes 226, and 0.3 * 255 = 76.5 becomes 76.
    QTest::newRow("normal") << QStringLiteral("normal") << QColor(229, 229, 230, int(0.89 * 255));
    QTest::newRow("hover") << QStringLiteral("hover") << QColor(24, 144, 255);
    QTest::newRow("pressed") << QStringLiteral("pressed") << QColor(29, 57, 196);
    QTest::newRow("disabled") << QStringLiteral("disabled") << QColor(229, 229, 230, int(0.3 * 255));
}

void TestSideTextButton::sideStatusColours()
{
    QFETCH(QString, state);
    QFETCH(QColor, colour);
    SideTextButton button;
    button.setText(QStringLiteral("Side"));
    button.show();
    if (state == QLatin1String("hover"))
        enter(&button);
    else if (state == QLatin1String("pressed"))
        TestSupport::sendMouse(&button, QEvent::MouseButtonPress, QPoint(2, 2), QPoint(2, 2));
    else if (state == QLatin1String("disabled"))
        button.setEnable(false);
    const SideParts p = parts(button);
    QCOMPARE(status(p.text, "SideTextButtonTextLabel"), state);
    QCOMPARE(status(p.arrow, "menuMarkLabel"), state);
    const QColor shown = p.text->palette().color(QPalette::WindowText);
    // rgb() leaves out the alpha, which is compared separately with a tolerance of one, since the
    // sheet's fraction may be rounded where the expected value was truncated.
    QCOMPARE(shown.rgb(), colour.rgb());
    QVERIFY(qAbs(shown.alpha() - colour.alpha()) <= 1);
}

void TestSideTextButton::sideIconProperty()
{
    SideTextButton button;
    const SideParts p = parts(button);
    // The given name becomes the name of the icon's status property, not its objectName.
    button.setIconObjectName(QStringLiteral("layerIcon"));
    QCOMPARE(status(p.icon, "layerIcon"), QStringLiteral("normal"));
    enter(&button);
    QCOMPARE(status(p.icon, "layerIcon"), QStringLiteral("hover"));
    // Disabled while still hovered: the status changes without a leave event.
    button.setEnable(false);
    QVERIFY(!button.isEnable());
    QCOMPARE(status(p.icon, "layerIcon"), QStringLiteral("disabled"));

    button.setIconSize(12, 14);
    QCOMPARE(p.icon->maximumSize(), QSize(12, 14));
    button.setIconVisible(false);
    QVERIFY(p.icon->isHidden());
    button.setWidgetSpacing(3);
    QCOMPARE(p.layout->spacing(), 3);
}

void TestSideTextButton::sideClicks_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("enabled");
    // The argument of each emission in order, for two left clicks. An empty list means that no
    // signal is expected.
    QTest::addColumn<QList<bool>>("arguments");
    QTest::addColumn<QString>("finalStatus");
    QTest::newRow("checkable") << true << true << QList<bool>{true, false} << QStringLiteral("normal");
    QTest::newRow("plain") << false << true << QList<bool>{false, false} << QStringLiteral("normal");
    QTest::newRow("disabled") << false << false << QList<bool>{} << QStringLiteral("disabled");
}

void TestSideTextButton::sideClicks()
{
    QFETCH(bool, checkable);
    QFETCH(bool, enabled);
    QFETCH(QList<bool>, arguments);
    QFETCH(QString, finalStatus);

    SideTextButton button;
    button.setCheckable(checkable);
    button.setEnable(enabled);
    QList<bool> got;
    connect(&button, &SideTextButton::signal_frameClicked, this, [&](bool checked) { got << checked; });
    enter(&button);
    click(&button);
    if (checkable) {
        // Checked: hover no longer changes the look.
        QVERIFY(button.isChecked());
        leave(&button);
        QCOMPARE(status(parts(button).text, "SideTextButtonTextLabel"), QStringLiteral("pressed"));
        enter(&button);
    }
    click(&button);
    leave(&button);
    // The right click comes last, so an emission from it would make the list one entry too long.
    click(&button, Qt::RightButton);
    QCOMPARE(got, arguments);
    QCOMPARE(status(parts(button).text, "SideTextButtonTextLabel"), finalStatus);
}

void TestSideTextButton::sideMenuOpens_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("below") << int(SideTextButton::MenuDown);
    QTest::newRow("above") << int(SideTextButton::MenuUp);
}

void TestSideTextButton::sideMenuOpens()
{
    QFETCH(int, direction);
    QWidget window;
    window.resize(400, 400);
    auto* button = new SideTextButton(QStringLiteral("Menu"), SideTextButton::IconTextMenu,
                                      nullptr);
    button->setParent(&window);
    button->setGeometry(100, 200, 120, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAction first(QStringLiteral("First"));
    QAction second(QStringLiteral("Second"));
    button->setIsHaveMenu(true);
    button->addMenuAction(&first);
    button->addMenuAction(&second);
    // The direction travels through the data table as an int and is turned back into the enum
    // here.
    button->setMenuDirection(SideTextButton::MenuDirection(direction));
    QVERIFY(parts(*button).arrow->isVisible());

    // These are filled in while the menu is open. By the time the press returns, the menu is
    // closed and the button is back at rest, so the values could not be read afterwards.
    bool seen = false;
    QRect menuGeometry;
    QString statusWhileOpen;
    bool checkedWhileOpen = false;
    whileMenuOpen([&](QMenu* menu) {
        seen = menu != nullptr;
        if (menu)
            menuGeometry = menu->geometry();
        checkedWhileOpen = button->isChecked();
        statusWhileOpen = status(parts(*button).text, "SideTextButtonTextLabel");
    });
    // The menu opens on the press alone, and no release is sent. The call returns after the
    // scheduled check has run and closed the menu.
    TestSupport::sendMouse(button, QEvent::MouseButtonPress, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QVERIFY(seen);
    // The button counts as checked while its menu is open, although setCheckable was not called.
    QVERIFY(checkedWhileOpen);
    QCOMPARE(statusWhileOpen, QStringLiteral("pressed"));
    // The menu's geometry is in screen coordinates, so the button's is mapped to match.
    // QRect::bottom() is top + height - 1, so for this button of height 30, bottom() + 1 is top +
    // 30, the first row below it.
    const QRect buttonGlobal(button->mapToGlobal(QPoint(0, 0)), button->size());
    QCOMPARE(menuGeometry.left(), buttonGlobal.left());
    if (direction == SideTextButton::MenuDown)
        QCOMPARE(menuGeometry.top(), buttonGlobal.bottom() + 1);
    else
        QVERIFY2(menuGeometry.bottom() < buttonGlobal.top(), "a menu above must not cover the button");
    // Closed again: unchecked, at rest.
    QVERIFY(!button->isChecked());
    QCOMPARE(status(parts(*button).text, "SideTextButtonTextLabel"), QStringLiteral("normal"));
}

void TestSideTextButton::sideMenuArrow()
{
    SideTextButton button;
    const SideParts p = parts(button);
    button.setIsHaveMenu(true);
    QVERIFY(!p.arrow->isHidden());
    button.setIsHaveMenu(false);
    QVERIFY(p.arrow->isHidden());

    // A menu without actions does not open: the press is a plain press.
    button.setIsHaveMenu(true);
    // No check is scheduled with whileMenuOpen, since the press is expected to return without a
    // menu.
    TestSupport::sendMouse(&button, QEvent::MouseButtonPress, QPoint(2, 2), QPoint(2, 2));
    QVERIFY(!button.isChecked());
    QCOMPARE(status(p.text, "SideTextButtonTextLabel"), QStringLiteral("pressed"));
}

void TestSideTextButton::sideDeletedWhileMenuOpen()
{
    QWidget window;
    QPointer<SideTextButton> button = new SideTextButton(nullptr);
    button->setParent(&window);
    window.show();
    QAction action(QStringLiteral("Only"));
    button->setIsHaveMenu(true);
    button->addMenuAction(&action);
    // The button is destroyed inside the menu's event loop, while its own press handling is still
    // waiting for that loop to end.
    whileMenuOpen([&](QMenu*) { delete button.data(); });
    TestSupport::sendMouse(button.data(), QEvent::MouseButtonPress, QPoint(2, 2), QPoint(2, 2));
    QVERIFY(button.isNull());
}

void TestSideTextButton::sideAcceptEvent_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("enabled");
    // Multiplier for the parent's counts. Two presses and one release are sent, so 1 expects 2 and
    // 1, and 0 expects none. In the last row, being disabled outweighs the wish to accept.
    QTest::addColumn<int>("reaching");
    QTest::newRow("passes on") << false << true << 1;
    QTest::newRow("accepts") << true << true << 0;
    QTest::newRow("disabled passes on") << true << false << 1;
}

void TestSideTextButton::sideAcceptEvent()
{
    QFETCH(bool, accept);
    QFETCH(bool, enabled);
    QFETCH(int, reaching);
    MouseSink parent;
    auto* button = new SideTextButton(nullptr);
    button->setParent(&parent);
    button->setAcceptEvent(accept);
    button->setEnable(enabled);
    // QApplication offers a mouse event that a widget ignores to its parent, which is how the sink
    // gets to count it.
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // The right press does not click, yet it follows the same rule: it is kept when the button
    // accepts and passed on otherwise.
    QTest::mousePress(button, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(parent.presses, 2 * reaching);
    QCOMPARE(parent.releases, reaching);
}

void TestSideTextButton::extremeSizesAndSpacings()
{
    QWidget window;
    auto* side = new Tessera::SideTextButton(QStringLiteral("Side"), Tessera::SideTextButton::IconTextMenu, nullptr);
    side->setParent(&window);
    side->setIsHaveMenu(true);
    side->setWidgetSpacing(INT_MAX);
    // The label check below also admits QWIDGETSIZE_MAX, because that is what a label without a
    // maximum of its own reports.
    side->setIconSize(INT_MAX, INT_MAX);
    auto* iconText = new tessera::IconTextButton(&window);
    iconText->setText(QStringLiteral("Icon"));
    iconText->setIconSize(QSize(100000, 100000));
    iconText->setSpacing(INT_MAX);
    // Added naively in 32 bits, left plus right margin would be INT_MAX + INT_MAX, which wraps to
    // -2. The check that the size hints are not negative catches such an overflow.
    iconText->setMargins(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    for (QWidget* button : {static_cast<QWidget*>(side), static_cast<QWidget*>(iconText)}) {
        const QSize minimum = button->minimumSizeHint();
        QVERIFY(minimum.width() >= 0 && minimum.height() >= 0);
        // Zero size first, then a normal one, so the layout also has to cope with far less room
        // than the margins ask for.
        button->resize(0, 0);
        button->resize(120, 30);
    }
    // The icons stay within what a picture can use.
    for (QLabel* label : window.findChildren<QLabel*>())
        QVERIFY(label->maximumWidth() <= 4096 || label->maximumWidth() == QWIDGETSIZE_MAX);
    window.resize(300, 80);
    // grab() renders the window and its children without showing them, so painting runs with the
    // extreme values too.
    QVERIFY(!window.grab().isNull());
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it;
// without that its meta-object would be undefined at link time.
TESSERA_TEST_MAIN(TestSideTextButton)
#include "tst_sidetextbutton.moc"
