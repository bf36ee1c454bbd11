/*
 * Exercises SwitchButton and the LoadingSwitchBtn that wraps one, through their properties,
 * signals and rendered pixels. The central path is setCheckState: it emits stateChanged, mirrors
 * the state into the button's checked flag without toggled, and starts an animation of the offset
 * property when the thumb has to change sides. Tests therefore call settle before they read a
 * resting offset, or write the offset themselves to skip the slide. Default colours come from the
 * shared theme singleton, which cleanup restores after each test.
 */
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/brindleunits/switchbutton.h>
#include <tessera/ntoolbutton.h>

#include <applicationtheme/uapplicationtheme.h>

#include <QHBoxLayout>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTimer>

using TestSupport::near;
using TestSupport::pixel;
using TestSupport::render;


namespace {

int offsetOf(const SwitchButton& button)
{
    return button.property("offset").toInt();
}

QList<QPropertyAnimation*> animations(const QObject& button)
{
    return button.findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly);
}

// Waits until every slide has ended and deleted itself.
bool settle(const QObject& button)
{
    // Runs the event loop until the list is empty; after 2000 ms it gives up and returns false. A
    // slide lasts 120 ms, so the limit leaves ample room on a slow machine.
    return QTest::qWaitFor([&] { return animations(button).isEmpty(); }, 2000);
}

QColor theme(int index)
{
    return UApplicationTheme::instance()->color(index);
}

} // namespace

class TestSwitchButton : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after every test function and every data row, also after a failure, so
    // colours set by one test do not leak into the next.
    void cleanup() { UApplicationTheme::instance()->reset(); }

    void newSwitchIsOffAtTheLeft();
    void themeColoursAreTakenAtConstruction();
    void stateChangesSlideAndMirror_data();
    void stateChangesSlideAndMirror();
    void sameOrInvalidStateEmitsNothing();
    void clickDrivesTheState_data();
    void clickDrivesTheState();
    void silentSetCheckedMovesTheThumb_data();
    void silentSetCheckedMovesTheThumb();
    void partialShowsTheDash();
    void disabledFades();
    void marginSizesTheThumb();
    void colourSettersRepaint();
    void deleteMidSlide();
    void loadingSwitch();
};

// Geometry behind the probes: with height 16 and margin 2 the thumb is 16 - 2 * 2 = 12 wide, so it
// spans x = 2 to 14 around centre (8, 8). The point (22, 8) is then bare track.
void TestSwitchButton::newSwitchIsOffAtTheLeft()
{
    SwitchButton button;
    QCOMPARE(button.size(), QSize(28, 16));
    QCOMPARE(button.minimumSize(), QSize(28, 16));
    QCOMPARE(button.maximumSize(), QSize(28, 16));
    QVERIFY(button.isCheckable());
    QVERIFY(!button.isChecked());
    QCOMPARE(button.checkState(), Qt::Unchecked);
    QCOMPARE(offsetOf(button), 0);
    QCOMPARE(button.margin(), 2.0);
    QCOMPARE(button.checkedBackground(), theme(12));
    QCOMPARE(button.nocheckedBackground(), theme(114));

    const QImage image = render(&button);
    QVERIFY(near(pixel(image, QPoint(22, 8)), theme(114)));   // track
    QVERIFY(near(pixel(image, QPoint(8, 8)), Qt::white));     // thumb centre
    QVERIFY(near(pixel(image, QPoint(3, 8)), Qt::white, 40)); // radius 6 reaches x = 2
    QVERIFY(near(pixel(image, QPoint(16, 8)), theme(114)));   // and ends at x = 14
}

void TestSwitchButton::themeColoursAreTakenAtConstruction()
{
    // Both overrides have to be in place before the constructor runs and gone before the getters
    // are read; only then do matching colours prove that the button kept its own copies.
    UApplicationTheme::instance()->setColor(12, QColor(10, 200, 30));
    UApplicationTheme::instance()->setColor(114, QColor(200, 20, 40));
    SwitchButton button;
    UApplicationTheme::instance()->reset(); // later changes do not reach it
    QCOMPARE(button.checkedBackground(), QColor(10, 200, 30));
    QCOMPARE(button.nocheckedBackground(), QColor(200, 20, 40));
    QVERIFY(near(pixel(render(&button), QPoint(22, 8)), QColor(200, 20, 40)));
    button.setCheckState(Qt::Checked);
    // No settle here: the slide has barely begun, so the thumb is still on the left. At rest it
    // would span x = 14 to 26 and cover this probe.
    QVERIFY(near(pixel(render(&button), QPoint(22, 8)), QColor(10, 200, 30)));
}

// The thumb travels 28 - 16 = 12 pixels, from left edge 2 to left edge 14. Partial and on share
// the right-hand position and both count as checked, so moving between them changes the state
// without a slide.
void TestSwitchButton::stateChangesSlideAndMirror_data()
{
    QTest::addColumn<Qt::CheckState>("from");
    QTest::addColumn<Qt::CheckState>("to");
    QTest::addColumn<bool>("slides");
    QTest::addColumn<int>("endOffset");
    QTest::addColumn<bool>("checked");
    QTest::newRow("off to partial") << Qt::Unchecked << Qt::PartiallyChecked << true << 12 << true;
    QTest::newRow("off to on") << Qt::Unchecked << Qt::Checked << true << 12 << true;
    QTest::newRow("partial to on") << Qt::PartiallyChecked << Qt::Checked << false << 12 << true;
    QTest::newRow("on to partial") << Qt::Checked << Qt::PartiallyChecked << false << 12 << true;
    QTest::newRow("on to off") << Qt::Checked << Qt::Unchecked << true << 0 << false;
    QTest::newRow("partial to off") << Qt::PartiallyChecked << Qt::Unchecked << true << 0 << false;
}

void TestSwitchButton::stateChangesSlideAndMirror()
{
    QFETCH(Qt::CheckState, from);
    QFETCH(Qt::CheckState, to);
    QFETCH(bool, slides);
    QFETCH(int, endOffset);
    QFETCH(bool, checked);

    SwitchButton button;
    button.setCheckState(from);
    // The first change has to finish before the spies and startOffset are set up, or its signal
    // and its animation would be counted with those of the change under test. Rows starting from
    // off change nothing here and settle at once.
    QVERIFY(settle(button));

    QSignalSpy states(&button, &SwitchButton::stateChanged);
    QSignalSpy toggled(&button, &QAbstractButton::toggled);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    const int startOffset = offsetOf(button);
    button.setCheckState(to);

    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).toInt(), int(to));
    QCOMPARE(button.checkState(), to);
    QCOMPARE(button.isChecked(), checked);
    QCOMPARE(toggled.count(), 0); // the mirror is silent
    QCOMPARE(clicked.count(), 0);

    const QList<QPropertyAnimation*> running = animations(button);
    QCOMPARE(running.size(), slides ? 1 : 0);
    if (slides) {
        QPropertyAnimation* animation = running.first();
        QCOMPARE(animation->propertyName(), QByteArray("offset"));
        QCOMPARE(animation->duration(), 120);
        QCOMPARE(animation->startValue().toInt(), startOffset);
        QCOMPARE(animation->endValue().toInt(), endOffset);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::Linear);
        // Half of the linear 120 ms slide, so about 6 of the 12 pixels; the check asks just for
        // some movement because timer ticks vary.
        QTest::qWait(60);
        QVERIFY(offsetOf(button) != startOffset); // under way
    }
    QVERIFY(settle(button));
    QCOMPARE(offsetOf(button), endOffset);
}

void TestSwitchButton::sameOrInvalidStateEmitsNothing()
{
    SwitchButton button;
    button.setCheckState(Qt::Checked);
    QVERIFY(settle(button));
    QSignalSpy states(&button, &SwitchButton::stateChanged);
    button.setCheckState(Qt::Checked);
    // 7 and -1 are no Qt::CheckState values; the button must ignore them and keep its state,
    // checked flag and thumb.
    button.setCheckState(Qt::CheckState(7));
    button.setCheckState(Qt::CheckState(-1));
    QCOMPARE(states.count(), 0);
    QCOMPARE(button.checkState(), Qt::Checked);
    QVERIFY(button.isChecked());
    QVERIFY(animations(button).isEmpty());
}

void TestSwitchButton::clickDrivesTheState_data()
{
    QTest::addColumn<bool>("followToggled");
    QTest::newRow("follows toggled") << true;
    QTest::newRow("host drives") << false;
}

// A click first flips the checked flag, which emits toggled and clicked. With followToggled the
// flag is carried into the check state and the thumb slides; without it the two may disagree until
// the host calls setCheckState.
void TestSwitchButton::clickDrivesTheState()
{
    QFETCH(bool, followToggled);
    SwitchButton button(nullptr, followToggled);
    QSignalSpy states(&button, &SwitchButton::stateChanged);
    QSignalSpy toggled(&button, &QAbstractButton::toggled);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);

    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(14, 8));
    QVERIFY(button.isChecked());
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), true);
    QVERIFY(settle(button));
    if (followToggled) {
        QCOMPARE(states.count(), 1);
        QCOMPARE(button.checkState(), Qt::Checked);
        QCOMPARE(offsetOf(button), 12);
    } else {
        QCOMPARE(states.count(), 0);
        QCOMPARE(button.checkState(), Qt::Unchecked);
        QCOMPARE(offsetOf(button), 0);
        // The flag is already true here, yet the track keeps the off colour: painting follows the
        // check state, not isChecked.
        QVERIFY(near(pixel(render(&button), QPoint(22, 8)), theme(114)));
    }

    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(14, 8));
    QVERIFY(!button.isChecked());
    QCOMPARE(clicked.count(), 2);
    QVERIFY(settle(button));
    QCOMPARE(button.checkState(), Qt::Unchecked);
    QCOMPARE(offsetOf(button), 0);
}

// End offsets are width minus height: 28 - 16 = 12 and 50 - 20 = 30. The value -1 is a marker, not
// an offset; it tells the test to expect the thumb where it was.
void TestSwitchButton::silentSetCheckedMovesTheThumb_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Qt::CheckState>("from");
    QTest::addColumn<bool>("check");
    QTest::addColumn<Qt::CheckState>("expected");
    QTest::addColumn<int>("endOffset");
    QTest::newRow("on") << QSize(28, 16) << Qt::Unchecked << true << Qt::Checked << 12;
    QTest::newRow("on, wide") << QSize(50, 20) << Qt::Unchecked << true << Qt::Checked << 30;
    QTest::newRow("off") << QSize(28, 16) << Qt::Checked << false << Qt::Unchecked << 0;
    QTest::newRow("partial stays") << QSize(28, 16) << Qt::PartiallyChecked << false << Qt::PartiallyChecked << -1;
}

void TestSwitchButton::silentSetCheckedMovesTheThumb()
{
    QFETCH(QSize, size);
    QFETCH(Qt::CheckState, from);
    QFETCH(bool, check);
    QFETCH(Qt::CheckState, expected);
    QFETCH(int, endOffset);

    SwitchButton button;
    button.setFixedSize(size);
    button.setCheckState(from);
    QVERIFY(settle(button));
    const int before = offsetOf(button);
    QSignalSpy states(&button, &SwitchButton::stateChanged);

    // Blocked signals suppress toggled, so the button has to notice the new flag by another route.
    // An on or off switch follows it silently, while a partial one keeps its state.
    button.blockSignals(true);
    button.setChecked(check);
    button.blockSignals(false);

    QCOMPARE(states.count(), 0);
    QCOMPARE(button.checkState(), expected);
    QVERIFY(settle(button));
    QCOMPARE(offsetOf(button), endOffset < 0 ? before : endOffset);

    // Unblocked, setChecked goes through toggled and setCheckState as usual.
    button.setChecked(!check);
    QCOMPARE(states.count(), 1);
    // In the partial row check is false, so the unblocked call sets the flag to true and the state
    // goes from partial to Checked, with one stateChanged.
    QCOMPARE(button.checkState(), check ? Qt::Unchecked : Qt::Checked);
}

// At offset 12 the thumb's centre is 8 + 12 = 20. The probe at y = 4 hits the thumb above the
// dash, and the one at y = 8 hits the dash itself.
void TestSwitchButton::partialShowsTheDash()
{
    SwitchButton button;
    button.setCheckState(Qt::PartiallyChecked);
    QVERIFY(settle(button));
    QImage image = render(&button);
    QVERIFY(near(pixel(image, QPoint(4, 8)), theme(12)));   // checked track
    QVERIFY(near(pixel(image, QPoint(20, 4)), Qt::white));  // thumb at the right
    QVERIFY(pixel(image, QPoint(20, 8)).red() < 160);       // dash on its centre
    QVERIFY(pixel(image, QPoint(17, 8)).red() < 160);       // 7 px long
    QVERIFY(near(pixel(image, QPoint(25, 8)), Qt::white, 40)); // but not beyond the thumb's dash

    button.setCheckState(Qt::Checked);
    QVERIFY(animations(button).isEmpty());
    image = render(&button);
    QVERIFY(near(pixel(image, QPoint(20, 8)), Qt::white)); // dash gone
}

void TestSwitchButton::disabledFades()
{
    SwitchButton button;
    button.setCheckState(Qt::PartiallyChecked);
    button.setProperty("offset", 12);
    button.setEnabled(false);
    const QImage image = render(&button);
    const QColor track = pixel(image, QPoint(4, 8));
    // 40 % opacity gives 0.4 * 255 = 102 for the track. The thumb lies over it: 0.4 + 0.6 * 0.4 =
    // 0.64, and 0.64 * 255 is about 163.
    QVERIFY(qAbs(track.alpha() - 102) <= 2); // 40 %
    QVERIFY(near(QColor(track.red(), track.green(), track.blue()), theme(12), 4));
    const QColor thumb = pixel(image, QPoint(20, 4));
    QVERIFY(qAbs(thumb.alpha() - 163) <= 3); // 40 % white over 40 % track
    // The dash is drawn at full opacity with alpha 180, so it stands out
    // darker and more opaque than the faded thumb around it.
    const QColor dash = pixel(image, QPoint(20, 8));
    QVERIFY(dash.alpha() > thumb.alpha() + 20);
    QVERIFY(dash.red() < thumb.red() - 40);
}

void TestSwitchButton::marginSizesTheThumb()
{
    SwitchButton button;
    QVERIFY(near(pixel(render(&button), QPoint(3, 8)), Qt::white, 40));
    // Margin 4 leaves a thumb of 16 - 2 * 4 = 8, spanning x = 4 to 12, so the probes at 3 and 13
    // now fall on the track.
    button.setMargin(4.0);
    QCOMPARE(button.margin(), 4.0);
    QImage image = render(&button);
    QVERIFY(near(pixel(image, QPoint(8, 8)), Qt::white)); // centre 4 + 4
    QVERIFY(near(pixel(image, QPoint(3, 8)), theme(114)));
    QVERIFY(near(pixel(image, QPoint(13, 8)), theme(114)));
    button.setMargin(-1.0); // ignored
    button.setMargin(qQNaN());
    QCOMPARE(button.margin(), 4.0);
    // A gap far beyond the switch is bounded, so the slide's end stays an int.
    button.setMargin(1e300);
    QCOMPARE(button.margin(), double(1 << 20));
    button.setCheckState(Qt::Checked);
    auto* slide = button.findChild<QPropertyAnimation*>();
    QVERIFY(slide);
    QVERIFY(qAbs(slide->endValue().toDouble()) <= (1 << 20));
    render(&button);
}

void TestSwitchButton::colourSettersRepaint()
{
    SwitchButton button;
    button.setNocheckedBackground(QColor(0, 128, 0));
    button.setCheckedBackground(QColor(128, 0, 0));
    QCOMPARE(button.nocheckedBackground(), QColor(0, 128, 0));
    QCOMPARE(button.checkedBackground(), QColor(128, 0, 0));
    QVERIFY(near(pixel(render(&button), QPoint(22, 8)), QColor(0, 128, 0)));
    button.setCheckState(Qt::Checked);
    button.setProperty("offset", 12);
    // The track is probed on the side the thumb has left: x = 22 while off, x = 4 once the offset
    // is 12.
    QVERIFY(near(pixel(render(&button), QPoint(4, 8)), QColor(128, 0, 0)));
}

void TestSwitchButton::deleteMidSlide()
{
    QPointer<SwitchButton> button = new SwitchButton;
    button->show();
    button->setCheckState(Qt::Checked);
    button->startPropertyAnimation(0, 12); // a second slide beside the first
    QCOMPARE(animations(*button).size(), 2);
    QTest::qWait(30);
    delete button;
    // Longer than the rest of a 120 ms slide, so an animation that outlived the button would get
    // the chance to act on it.
    QTest::qWait(150);
    QVERIFY(!button);
}

void TestSwitchButton::loadingSwitch()
{
    LoadingSwitchBtn frame;
    QCOMPARE(frame.minimumWidth(), 52);
    QCOMPARE(frame.maximumWidth(), 52);
    QCOMPARE(frame.styleSheet(), QStringLiteral("QFrame{background:transparent}"));
    auto* layout = qobject_cast<QHBoxLayout*>(frame.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 8, 0, 8));
    QCOMPARE(layout->spacing(), 0);

    auto* spinner = frame.findChild<NToolButton*>();
    auto* button = frame.findChild<SwitchButton*>();
    QVERIFY(spinner);
    QVERIFY(button);
    QCOMPARE(layout->itemAt(0)->widget(), spinner);
    QCOMPARE(layout->itemAt(2)->widget(), button);
    QCOMPARE(layout->itemAt(2)->alignment(), Qt::AlignRight);
    // isVisible is true only when the ancestors are shown too, so without this the spinner would
    // count as hidden in any case.
    frame.show();
    QVERIFY(!spinner->isVisible());

    QTimer* timer = spinner->findChild<QTimer*>();
    QVERIFY(!timer->isActive()); // no repaints while hidden
    frame.setLoadingStart(true);
    QVERIFY(spinner->isVisible());
    QVERIFY(timer->isActive());
    frame.setLoadingStart(false);
    QVERIFY(!spinner->isVisible());
    QVERIFY(!timer->isActive());

    frame.setCheckState(Qt::PartiallyChecked);
    QCOMPARE(button->checkState(), Qt::PartiallyChecked);
    // The frame reports checked for full on alone, unlike the inner button, whose isChecked is
    // also true for partial.
    QVERIFY(!frame.isChecked());
    frame.setCheckState(Qt::Checked);
    QVERIFY(frame.isChecked());

    QSignalSpy clicked(&frame, &LoadingSwitchBtn::clicked);
    // The click lands on the inner button; the frame passes it on with the new flag. Starting from
    // on, that is false.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(14, 8));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), false);
    QCOMPARE(button->checkState(), Qt::Unchecked);
    QVERIFY(!frame.isChecked());
}

TESSERA_TEST_MAIN(TestSwitchButton)
#include "tst_switchbutton.moc"
