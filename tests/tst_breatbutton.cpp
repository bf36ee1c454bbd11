/*
 * Drives two push buttons whose fill and text opacity are animated by a looping group. BreatButton
 * keeps its on state as the checked state, while CutBreatButton is not checkable and has an open
 * flag of its own; in both, clicks and setters start or stop the group. The tests reach that group
 * as a child object and read or write the animated values as properties, so most checks need no
 * waiting. Painting is checked by rendering to an image and sampling pixels. The theme object is
 * shared by the tests and is reset after each one.
 */
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/painterwarnings.h"
#include "support/testmain.h"

#include <tessera/breatbutton.h>

#include <applicationtheme/uapplicationtheme.h>

#include <QFile>
#include <climits>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

using TestSupport::near;
using TestSupport::pixel;
using TestSupport::render;

namespace {

// Looks at direct children alone, so the group has to be parented to the button itself. The result
// is null if there is no such child, and the callers use it unchecked.
QParallelAnimationGroup* breathing(QObject* button)
{
    return button->findChild<QParallelAnimationGroup*>(QString(), Qt::FindDirectChildrenOnly);
}

// Holds the breathing animation where it is and puts the look into the given
// values, so a paint check does not depend on timing.
void freeze(QPushButton* button, const QColor& background, double textOpacity)
{
    // Pausing comes first, since a running group would overwrite both properties on its next tick.
    // The group must already be running: Qt refuses to pause a stopped animation and prints a
    // warning.
    breathing(button)->pause();
    button->setProperty("background", background);
    button->setProperty("textOpacity", textOpacity);
}

// Sends both events synchronously to the same inner point, so the release counts as a click and
// the connected slots have run on return. The widget must survive the press, because it is used
// again for the release; a slot may delete it during the release, after which nothing here touches
// it.
void click(QWidget* widget)
{
    const QPoint centre = widget->rect().center();
    TestSupport::sendMouse(widget, QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre));
    TestSupport::sendMouse(widget, QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre));
}

// One opaque colour throughout, so a sample anywhere inside the painted icon identifies it.
QIcon solidIcon(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

class TestBreatButton : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and after each data row, so theme colours set by
    // one row don't reach the next.
    void cleanup() { UApplicationTheme::instance()->reset(); }

    void clicksToggleBreathing();
    void setBreathChecksWithoutClicked();
    void breathingValuesLoop();
    void sizeHintFollowsText();
    void paintsFillWhileBreathing();
    void textFadesIconStays();
    void disabledPaintsPlainAndRestartsOnEnable();
    void deletedWhileBreathing();

    void cutClicksToggleOpen();
    void cutSameOpenStateKeepsAnimation();
    void cutPaintsStates_data();
    void cutPaintsStates();
    void cutReenabledOpenBreathesAgain();
    void cutDeletedByClickSlot();
    void hugeIconSizeIsBounded();
};

void TestBreatButton::clicksToggleBreathing()
{
    BreatButton button(QStringLiteral("Breathe"), nullptr);
    button.resize(100, 30);
    QSignalSpy pressed(&button, &BreatButton::signal_pressed);
    QSignalSpy released(&button, &BreatButton::signal_released);
    QVERIFY(button.isCheckable());

    click(&button);
    QVERIFY(button.isChecked());
    // The handlers run inside click(), so the state can be read at once without an event loop.
    QCOMPARE(breathing(&button)->state(), QAbstractAnimation::Running);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);

    click(&button);
    QVERIFY(!button.isChecked());
    QCOMPARE(breathing(&button)->state(), QAbstractAnimation::Stopped);
    // The spies count button events and not the on state, so switching off adds a release just as
    // switching on did.
    QCOMPARE(released.count(), 2);
}

void TestBreatButton::setBreathChecksWithoutClicked()
{
    BreatButton button;
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    button.setBreath(true);
    QVERIFY(button.isChecked());
    QCOMPARE(breathing(&button)->state(), QAbstractAnimation::Running);
    button.setBreath(false);
    QVERIFY(!button.isChecked());
    QCOMPARE(breathing(&button)->state(), QAbstractAnimation::Stopped);
    // A mouse click emits clicked(), but setBreath() must change the checked state without it;
    // otherwise a slot that calls setBreath() in answer to clicked() could trigger itself.
    QCOMPARE(clicked.count(), 0);
}

void TestBreatButton::breathingValuesLoop()
{
    BreatButton button;
    // Until the first start there is no fill colour, and the property holds an invalid QColor.
    QVERIFY(!button.property("background").value<QColor>().isValid());
    QParallelAnimationGroup* group = breathing(&button);
    // A loop count of -1 repeats until stopped; the duration is that of a single loop.
    QCOMPARE(group->loopCount(), -1);
    QCOMPARE(group->duration(), 1000);

    button.setBreath(true);
    // Starting the group applies its start values synchronously, so they are readable before any
    // timer tick.
    QCOMPARE(button.property("background").value<QColor>(), QColor(23, 125, 220));
    QCOMPARE(button.property("textOpacity").toDouble(), 1.0);

    // At 400 ms the fill has reached the dark blue and the text its dimmest.
    group->setCurrentTime(400);
    QCOMPARE(button.property("background").value<QColor>(), QColor(56, 72, 126));
    QCOMPARE(button.property("textOpacity").toDouble(), 0.6);
    // By 900 ms the text is back at full opacity, before the loop ends.
    group->setCurrentTime(900);
    QCOMPARE(button.property("textOpacity").toDouble(), 1.0);
    // The second loop starts over.
    group->setCurrentTime(1000);
    // With a loop of 1000 ms, time 1000 is position 0 of the next loop and gives the start colour
    // again. Without endless looping it would be the end of the run.
    QCOMPARE(button.property("background").value<QColor>(), QColor(23, 125, 220));
}

void TestBreatButton::sizeHintFollowsText()
{
    BreatButton button(QStringLiteral("A longer caption"), nullptr);
    // The width is the caption's advance plus a fixed 32 px and the height is fixed at 30: a
    // caption 100 px wide gives 132 x 30.
    QCOMPARE(button.sizeHint(), QSize(button.fontMetrics().horizontalAdvance(button.text()) + 32, 30));
}

void TestBreatButton::paintsFillWhileBreathing()
{
    BreatButton button;
    button.resize(100, 30);
    button.setBreath(true);
    freeze(&button, QColor(10, 200, 30), 1.0);
    const QImage image = render(&button);
    // The button has no caption or icon, so its centre shows the bare fill.
    QVERIFY(near(pixel(image, QPoint(50, 15)), QColor(10, 200, 30)));
    // Fully rounded ends: the corners stay clear.
    QCOMPARE(pixel(image, QPoint(0, 0)).alpha(), 0);
    // Pixel coordinates end at size - 1, so (99, 29) is the bottom right corner of a 100 x 30
    // button.
    QCOMPARE(pixel(image, QPoint(99, 29)).alpha(), 0);
}

void TestBreatButton::textFadesIconStays()
{
    BreatButton button(QStringLiteral("WWWW"), nullptr);
    button.resize(140, 30);
    button.setIconSize(QSize(16, 16));
    button.setIcon(solidIcon(QColor(250, 0, 0)));
    button.setBreath(true);

    freeze(&button, QColor(0, 0, 90), 1.0);
    const QImage full = render(&button);
    // The background is the same in both renders, so a difference between the images can come from
    // the opacity alone.
    freeze(&button, QColor(0, 0, 90), 0.3);
    const QImage faded = render(&button);

    const int textWidth = button.fontMetrics().horizontalAdvance(button.text());
    // Left edge of the centred group of icon (16), gap (4) and text. With a text 60 px wide this
    // is (140 - 80) / 2 = 30: the icon covers 30 to 45, is sampled at 38, and the text starts at
    // 50.
    const int x = (140 - (textWidth + 16 + 4)) / 2;
    // The icon keeps full opacity.
    QVERIFY(near(pixel(faded, QPoint(x + 8, 15)), QColor(250, 0, 0)));
    QCOMPARE(pixel(full, QPoint(x + 8, 15)), pixel(faded, QPoint(x + 8, 15)));
    // The text region changes with the text opacity.
    const QRect textRect(x + 20, 0, textWidth, 30);
    QVERIFY(full.copy(textRect) != faded.copy(textRect));
}

void TestBreatButton::disabledPaintsPlainAndRestartsOnEnable()
{
    QWidget host;
    auto* button = new BreatButton(QStringLiteral("Breathe"), &host);
    button->resize(100, 30);
    // A stock button with the same parent, size, caption and state serves as the reference for the
    // disabled look.
    auto* plain = new QPushButton(QStringLiteral("Breathe"), &host);
    plain->resize(100, 30);
    plain->setCheckable(true);
    // The breathing button stays checked while disabled, so the reference has to be checked as
    // well for the images to match.
    plain->setChecked(true);

    button->setBreath(true);
    button->setEnabled(false);
    plain->setEnabled(false);
    QCOMPARE(breathing(button)->state(), QAbstractAnimation::Stopped);
    // An exact image comparison: a leftover of the breathing fill in even one pixel fails it.
    QCOMPARE(render(button), render(plain));

    breathing(button)->setCurrentTime(400); // leaves the dark values behind
    button->setEnabled(true);
    QCOMPARE(breathing(button)->state(), QAbstractAnimation::Running);
    // The start colour shows that enabling restarts the group from 0 and does not go on from the
    // 400 ms set above.
    QCOMPARE(button->property("background").value<QColor>(), QColor(23, 125, 220));
}

void TestBreatButton::deletedWhileBreathing()
{
    auto* button = new BreatButton(QStringLiteral("Breathe"), nullptr);
    button->show();
    button->setBreath(true);
    // Lets some ticks and paints happen first, so that the deletion hits an animation in progress.
    // The second wait runs the event loop afterwards, where a leftover timer or event for the
    // deleted button would show up as a crash; there is no other check.
    QTest::qWait(50);
    delete button;
    QTest::qWait(50);
}

void TestBreatButton::cutClicksToggleOpen()
{
    CutBreatButton button;
    button.resize(40, 30);
    // The open flag cannot lean on the checked state here, so the clicks below have to toggle it
    // separately.
    QVERIFY(!button.isCheckable());
    QSignalSpy spy(&button, &CutBreatButton::signal_clicked);
    QSignalSpy released(&button, &CutBreatButton::signal_released);

    click(&button);
    QCOMPARE(breathing(&button)->state(), QAbstractAnimation::Running);
    click(&button);
    QCOMPARE(breathing(&button)->state(), QAbstractAnimation::Stopped);

    QCOMPARE(spy.count(), 2);
    // The signal carries the state after the click: true for the opening click, false for the
    // closing one.
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(released.count(), 2);
}

void TestBreatButton::cutSameOpenStateKeepsAnimation()
{
    CutBreatButton button;
    QSignalSpy spy(&button, &CutBreatButton::signal_clicked);
    button.setIsOpenBreath(true);
    QParallelAnimationGroup* group = breathing(&button);
    QCOMPARE(group->state(), QAbstractAnimation::Running);
    group->setCurrentTime(300);
    button.setIsOpenBreath(true);
    // Setting the state it already has must not restart the group, which would put the time back
    // to 0. No events are processed in between, so the time stays at exactly 300.
    QCOMPARE(group->currentTime(), 300);
    button.setIsOpenBreath(false);
    QCOMPARE(group->state(), QAbstractAnimation::Stopped);
    // The setter does not report through signal_clicked; that signal is left to real clicks.
    QCOMPARE(spy.count(), 0);
}

void TestBreatButton::cutPaintsStates_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("idle") << false << false << QColor(1, 2, 103);
    QTest::newRow("hovered") << false << true << QColor(1, 2, 104);
    QTest::newRow("open") << true << false << QColor(200, 10, 10);
    // With both states set, the breathing fill is painted and not the hover colour.
    QTest::newRow("open wins over hover") << true << true << QColor(200, 10, 10);
}

void TestBreatButton::cutPaintsStates()
{
    QFETCH(bool, open);
    QFETCH(bool, hovered);
    QFETCH(QColor, expected);
    // These go into the shared theme object and last until cleanup() resets it.
    UApplicationTheme::instance()->setColor(103, QColor(1, 2, 103));
    UApplicationTheme::instance()->setColor(104, QColor(1, 2, 104));

    CutBreatButton button(QStringLiteral("never painted"), nullptr);
    button.resize(40, 30);
    button.setIconSize(QSize(10, 10));
    button.setIcon(solidIcon(QColor(0, 250, 0)));
    // The open state has to be set before freeze(), which needs a running group; a closed button
    // is left alone for the same reason.
    button.setIsOpenBreath(open);
    if (open)
        freeze(&button, QColor(200, 10, 10), 1.0);
    if (hovered) {
        // Delivering the event directly makes hovering independent of where the real cursor is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&button, &enter);
    }
    const QImage image = render(&button);
    // The 10 px icon is centred in a width of 40 and covers x 15 to 24, so x = 4 samples the fill
    // and x = 20 the icon. The caption would disturb these samples if it were painted.
    QVERIFY(near(pixel(image, QPoint(4, 15)), expected));
    QVERIFY(near(pixel(image, QPoint(20, 15)), QColor(0, 250, 0))); // the icon, centred
    // The outline of the open and hovered looks.
    if (open || hovered)
        QVERIFY(!near(pixel(image, QPoint(20, 0)), expected, 10));
}

void TestBreatButton::cutReenabledOpenBreathesAgain()
{
    CutBreatButton button;
    button.setIsOpenBreath(true);
    button.setEnabled(false);
    QCOMPARE(breathing(&button)->state(), QAbstractAnimation::Stopped);
    // The open flag outlives being disabled, and enabling starts the group again because of it.
    button.setEnabled(true);
    QCOMPARE(breathing(&button)->state(), QAbstractAnimation::Running);

    // The counterpart: a closed button must not start breathing just because it was enabled.
    button.setIsOpenBreath(false);
    button.setEnabled(false);
    button.setEnabled(true);
    QCOMPARE(breathing(&button)->state(), QAbstractAnimation::Stopped);
}

void TestBreatButton::cutDeletedByClickSlot()
{
    QWidget host;
    QPointer<CutBreatButton> button = new CutBreatButton(&host);
    button->resize(40, 30);
    // The slot deletes the sender while it is still emitting, so the release handler must not
    // touch members after the signal. The QPointer is captured by reference and turns null with
    // the deletion.
    connect(button, &CutBreatButton::signal_clicked, button, [&button]() { delete button.data(); });
    click(button);
    QVERIFY(button.isNull());

    QPointer<BreatButton> breath = new BreatButton(QStringLiteral("x"), &host);
    breath->resize(40, 30);
    // Here the signal is the stock clicked() of the base class, so the deletion happens inside
    // Qt's own release handling and the subclass code must cope once that returns.
    connect(breath, &QAbstractButton::clicked, breath, [&breath]() { delete breath.data(); });
    click(breath);
    QVERIFY(breath.isNull());

    // Deleted by a slot on pressed(): the press handler must not touch it again.
    QPointer<BreatButton> pressedBreath = new BreatButton(QStringLiteral("x"), &host);
    connect(pressedBreath, &QAbstractButton::pressed, pressedBreath, [&pressedBreath]() { delete pressedBreath.data(); });
    // Sent by hand and without a release: click() would use the widget again after the press has
    // deleted it.
    TestSupport::sendMouse(pressedBreath, QEvent::MouseButtonPress, QPoint(5, 5), QPoint(5, 5));
    QVERIFY(pressedBreath.isNull());

    QPointer<CutBreatButton> pressedCut = new CutBreatButton(&host);
    connect(pressedCut, &QAbstractButton::pressed, pressedCut, [&pressedCut]() { delete pressedCut.data(); });
    TestSupport::sendMouse(pressedCut, QEvent::MouseButtonPress, QPoint(5, 5), QPoint(5, 5));
    QVERIFY(pressedCut.isNull());
}

void TestBreatButton::hugeIconSizeIsBounded()
{
    // Declared first and therefore destroyed last, so the directory outlasts the icon and both
    // buttons.
    QTemporaryDir dir;
    const QIcon icon = svgIcon(dir);
    BreatButton breath(QStringLiteral("Go"), nullptr);
    CutBreatButton cut;
    for (QPushButton* button : {static_cast<QPushButton*>(&breath), static_cast<QPushButton*>(&cut)}) {
        button->resize(60, 30);
        button->setIcon(icon);
    }
    // Set up before the first render so that the count at the end covers all the sizes.
    const PainterWarnings warnings;
    // Covers sizes far beyond the button, the int limit, where adding a gap or text width would
    // overflow, and empty and negative sizes.
    for (const QSize& size : {QSize(100000, 100000), QSize(INT_MAX, INT_MAX), QSize(0, 0), QSize(-5, -5)}) {
        for (QPushButton* button : {static_cast<QPushButton*>(&breath), static_cast<QPushButton*>(&cut)}) {
            button->setIconSize(size);
            button->setEnabled(true);
            render(button); // plain, idle or hovered
            button->setEnabled(false);
            render(button);
            // Both buttons must be enabled again before the breathing renders below, since a
            // disabled one does not run its animation.
            button->setEnabled(true);
        }
        breath.setBreath(true);
        cut.setIsOpenBreath(true);
        render(&breath);
        render(&cut);
        // Switching off again lets the next size start from the plain look.
        breath.setBreath(false);
        cut.setIsOpenBreath(false);
    }
    QCOMPARE(PainterWarnings::count(), 0);
}

TESSERA_TEST_MAIN(TestBreatButton)
#include "tst_breatbutton.moc"
