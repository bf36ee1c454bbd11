/*
 * Drives the tessera slider classes with hand-built mouse, key, wheel and hover events and checks
 * what they announce. A value change is reported at once as incomplete and starts a timer, a child
 * of the slider, which about 100 ms later reports the value as complete; a release is the third
 * source of reports. The tests record sigValueChangedComplete with a spy and compare the values
 * and flags as Report lists. Templated bodies are picked by a "kind" data column. Several tests
 * delete the slider from inside its own signal, so the signal must be the last thing to touch it.
 */
#include "support/logcapture.h"
#include "support/pixels.h"
#include "support/mouse.h"
#include "support/testmain.h"

#include <tessera/csliderex.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <type_traits>

namespace {

// Every complete signal as (value, isComplete, isTimeoutTrigger).
struct Report {
    // The two flags tell where a report came from: false and false is a plain move, true and true
    // the timer, true and false a release.
    int value;
    bool complete;
    bool timeout;
    bool operator==(const Report& o) const
    {
        return value == o.value && complete == o.complete && timeout == o.timeout;
    }
};

// Arguments are read by position, in the order of sigValueChangedComplete(int,bool,bool), so the
// spy has to listen to that signal. The result is a copy: a list taken before an event keeps its
// size, and mid() with that size cuts a later list down to what the event added.
QList<Report> reports(const QSignalSpy& spy)
{
    QList<Report> out;
    for (const QList<QVariant>& args : spy)
        out << Report{args.at(0).toInt(), args.at(1).toBool(), args.at(2).toBool()};
    return out;
}

int count(const QList<Report>& list, bool complete, bool timeout)
{
    int n = 0;
    for (const Report& r : list)
        n += (r.complete == complete && r.timeout == timeout) ? 1 : 0;
    return n;
}

// A null name matches any object name, so this gives the first QTimer that is a direct child of
// the slider. It relies on the slider having one such timer; with a second one the isActive()
// checks could watch the wrong timer.
QTimer* completeTimer(QObject* slider)
{
    return slider->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

// A horizontal 218 x 20 slider over 0..100, the geometry the snap rules are
// stated for.
template <class Slider>
std::unique_ptr<Slider> makeSlider()
{
    auto slider = std::make_unique<Slider>();
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->resize(218, 20);
    return slider;
}

// sendEvent returns after the slider's handlers and directly connected slots have run, so a test
// can check the outcome on its next line. The event stays on this stack frame because sendEvent
// takes no ownership. The global position is computed before sending, as the widget may be gone
// when the call returns.
void mouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    // On a press Qt counts the new button among the held ones, so it is passed twice. moveTo and
    // release follow the same convention: no changed button on a move, and none still held after a
    // release.
    mouse(widget, QEvent::MouseButtonPress, pos, button, button);
}

void moveTo(QWidget* widget, QPoint pos)
{
    mouse(widget, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

void release(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

using TestSupport::sendWheel;

QString state(const QWidget& w, const char* name = "SliderState")
{
    return w.property(name).toString();
}

void hover(QWidget* w, bool in)
{
    QEvent event(in ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

} // namespace

Q_DECLARE_METATYPE(Report)

static const char* const kKindNames[] = {"CSliderEx", "CBrightnessSliderEx", "CSliderLogEx", "CSliderOpenUpEx"};

// Turns the row's kind into a template argument: for kind 0 the slot construction() runs
// construction<CSliderEx>(). The case order has to match kKindNames, or a row would test another
// class than its name says. Values past 2 take the default branch.
#define FOR_KIND(body)                                                                                      \
    do {                                                                                                    \
        QFETCH(int, kind);                                                                                  \
        switch (kind) {                                                                                     \
        case 0:                                                                                             \
            body<CSliderEx>();                                                                              \
            break;                                                                                          \
        case 1:                                                                                             \
            body<CBrightnessSliderEx>();                                                                    \
            break;                                                                                          \
        case 2:                                                                                             \
            body<CSliderLogEx>();                                                                           \
            break;                                                                                          \
        default:                                                                                            \
            body<CSliderOpenUpEx>();                                                                        \
            break;                                                                                          \
        }                                                                                                   \
    } while (0)

// QtTest fills a table from the slot with the _data suffix and then runs the test slot once per
// row. moc does not register templates as slots, so a plain slot wraps each templated body of the
// same name.
class TestSliderEx : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data();
    void threeKinds_data();
    void construction_data() { kinds_data(); }
    void construction() { FOR_KIND(construction); }
    void drag_data() { threeKinds_data(); }
    void drag() { FOR_KIND(drag); }
    void silentSetters_data() { threeKinds_data(); }
    void silentSetters() { FOR_KIND(silentSetters); }
    void mixedState_data();
    void mixedState() { FOR_KIND(mixedState); }
    void customStateAndName();
    void snapToTick_data();
    void snapToTick();
    void deletedFromItsReport();
    void deletedFromMouseReport_data();
    void deletedFromMouseReport() { FOR_KIND(deletedFromMouseReport); }
    void deletedFromDefaultValue_data() { kinds_data(); }
    void deletedFromDefaultValue() { FOR_KIND(deletedFromDefaultValue); }
    void keys_data();
    void keys();
    void wheel_data();
    void wheel();
    void openUpWheel();
    void ticks_data();
    void ticks();
    void logRecords();
    void deletedWhileTimerRuns();

private:
    template <class Slider>
    void construction();
    template <class Slider>
    void drag();
    template <class Slider>
    void silentSetters();
    template <class Slider>
    void mixedState();
    template <class Slider>
    void deletedFromMouseReport();
    template <class Slider>
    void deletedFromDefaultValue();
};

void TestSliderEx::kinds_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < 4; ++kind)
        QTest::newRow(kKindNames[kind]) << kind;
}

// Stops before kind 3, so the tests that use this table do not run on CSliderOpenUpEx. FOR_KIND
// still instantiates their bodies for it, so they have to compile for that class too.
void TestSliderEx::threeKinds_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < 3; ++kind)
        QTest::newRow(kKindNames[kind]) << kind;
}

template <class Slider>
void TestSliderEx::construction()
{
    Slider slider;
    QCOMPARE(slider.orientation(), Qt::Vertical);
    QCOMPARE(slider.minimumHeight(), 20);
    QCOMPARE(slider.maximumHeight(), 20);
    QCOMPARE(state(slider), QStringLiteral("Normal"));
    // The hint is a mask of Qt::MouseButtons. 5 contains Qt::LeftButton (1), so a left press jumps
    // to the pointer, which the press tests rely on; 0 for the next hint means that no button
    // pages.
    QCOMPARE(slider.style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons), 5);
    QCOMPARE(slider.style()->styleHint(QStyle::SH_Slider_PageSetButtons), 0);
    QVERIFY(dynamic_cast<CustomQSliderStyle*>(slider.style()));
    // QWidget::setStyle takes no ownership, so the parent link is what frees the style together
    // with its slider.
    QCOMPARE(slider.style()->parent(), &slider);

    // CSliderOpenUpEx answers with CSliderEx's meta-object.
    QFETCH(int, kind);
    QCOMPARE(slider.metaObject()->className(), kKindNames[kind == 3 ? 0 : kind]);
    const QMetaObject* mo = slider.metaObject();
    QVERIFY(mo->indexOfSignal("sigValueChangedComplete(int,bool,bool)") >= 0);
    QVERIFY(mo->indexOfSignal("sigStepChangedComplete(bool,bool)") >= 0);
    QVERIFY(mo->indexOfSlot("setStaticValue(int)") >= 0);
    QVERIFY(mo->indexOfProperty("_value") >= 0);

    // The property writes through setStaticValue: clamped, not reported.
    slider.setRange(0, 100);
    // The spies start after setRange, so they see the property write alone: one valueChanged for
    // the move from 0 to 100. An idle timer matters as much as the missing complete report,
    // because a running one would still report the value later.
    QSignalSpy moved(&slider, &QAbstractSlider::valueChanged);
    QSignalSpy complete(&slider, &Slider::sigValueChangedComplete);
    QVERIFY(slider.setProperty("_value", 500));
    QCOMPARE(slider.value(), 100);
    QCOMPARE(slider.property("_value").toInt(), 100);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(complete.count(), 0);
    QVERIFY(!completeTimer(&slider)->isActive());
}

template <class Slider>
void TestSliderEx::drag()
{
    constexpr bool brightness = std::is_same<Slider, CBrightnessSliderEx>::value;
    auto slider = makeSlider<Slider>();
    QSignalSpy spy(slider.get(), &Slider::sigValueChangedComplete);

    // A drag of about 250 ms with a move every 10 ms.
    QElapsedTimer clock;
    clock.start();
    // Each move covers 3 px, more than the 2.18 px that one of 100 steps can take on 218 px, so
    // each move below the cap changes the value. From 20, 25 moves of 10 ms lead to 95, well short
    // of the cap at 200.
    int x = 20;
    press(slider.get(), QPoint(x, 10));
    while (clock.elapsed() < 250) {
        QTest::qWait(10);
        x += 3;
        moveTo(slider.get(), QPoint(qMin(x, 200), 10));
    }
    // Taken without going back to the event loop before the release, so the timer cannot slip a
    // report in between. Its size marks where the reports caused by the release begin.
    const QList<Report> during = reports(spy);
    release(slider.get(), QPoint(qMin(x, 200), 10));
    const int last = slider->value();

    // Every move at once; a complete value about every 100 ms.
    QVERIFY(count(during, false, false) >= 10);
    QVERIFY(count(during, true, true) >= 1);
    QVERIFY(count(during, true, true) <= 3);
    for (const Report& r : during)
        QVERIFY(r.complete == r.timeout);

    const QList<Report> atRelease = reports(spy).mid(during.size());
    if (brightness) {
        // The brightness slider reports the release at once and stops its timer.
        QCOMPARE(atRelease.size(), 1);
        QVERIFY(atRelease.first() == (Report{last, true, false}));
        QVERIFY(!completeTimer(slider.get())->isActive());
        QTest::qWait(130);
        QCOMPARE(spy.count(), during.size() + 1);
    } else {
        // The others leave it to the timer: nothing at the release, one more
        // complete value at most 100 ms after the last move.
        QCOMPARE(atRelease.size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!completeTimer(slider.get())->isActive(), 500);
        // This list may be empty if the timer sent the final value before the release, for example
        // when the last moves changed nothing. The check on the whole list still demands that the
        // final value was the last thing reported, and by the timer.
        const QList<Report> after = reports(spy).mid(during.size());
        if (!after.isEmpty())
            QVERIFY(after.last() == (Report{last, true, true}));
        QVERIFY(reports(spy).last() == (Report{last, true, true}));
    }
}

template <class Slider>
void TestSliderEx::silentSetters()
{
    auto slider = makeSlider<Slider>();
    QSignalSpy moved(slider.get(), &QAbstractSlider::valueChanged);
    QSignalSpy spy(slider.get(), &Slider::sigValueChangedComplete);

    // The running count of reports: none for setStaticValue(500) or for the default of 40, then
    // setValue(70) adds one at once and one from the timer, which makes 2. The restores and the
    // default of -20, which ends at the minimum 0, leave it at 2. setValue(90) adds two more.
    slider->setStaticValue(500);
    QCOMPARE(slider->value(), 100);
    slider->setDefaultValue(40);
    slider->setValue(70);
    QCOMPARE(spy.count(), 1); // the move to 70
    QTRY_COMPARE(spy.count(), 2);
    slider->restore();
    QCOMPARE(slider->value(), 40);
    // Out of range, the default still moves the handle without a report.
    slider->setDefaultValue(-20);
    QCOMPARE(slider->value(), 0);
    slider->restore();
    QCOMPARE(spy.count(), 2);
    QVERIFY(!completeTimer(slider.get())->isActive());

    slider->setValue(90);
    QTRY_COMPARE(spy.count(), 4);
    // Cleared here so that the zero below covers the range and step setters alone. setRange does
    // move the handle from 90 to 50, yet valueChanged has to stay silent.
    moved.clear();
    slider->setRange(0, 50);
    QCOMPARE(slider->value(), 50);
    slider->setMinimum(-10);
    slider->setMaximum(60);
    slider->setSingleStep(5);
    slider->setPageStep(20);
    QCOMPARE(slider->singleStep(), 5);
    QCOMPARE(slider->pageStep(), 20);
    QCOMPARE(moved.count(), 0);
    QVERIFY(!slider->signalsBlocked());

    // A caller that blocked the signals keeps them blocked.
    slider->blockSignals(true);
    // The maximum pulls the value from 50 down to 45. A setter that silences itself by blocking
    // signals has to put the earlier state back instead of just unblocking, or the caller's own
    // block would be lost.
    slider->setMaximum(45);
    QVERIFY(slider->signalsBlocked());
    slider->blockSignals(false);

    // The clamp was silent, so the next release reports it.
    emit slider->sliderReleased();
    QCOMPARE(spy.count(), 5);
    QVERIFY(reports(spy).last() == (Report{45, true, false}));
}

void TestSliderEx::mixedState_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("acceptMix");
    QTest::addColumn<QString>("afterPress");
    for (int kind = 0; kind < 3; ++kind) {
        // afterPress is the state once a left press and release are over. It is Hover and not
        // Normal because the test has sent an Enter and no Leave by then.
        QTest::newRow(kKindNames[kind]) << kind << false << "Hover";
        QTest::newRow(QByteArray(kKindNames[kind]) + ", accepting Mixed") << kind << true << "Mixed";
    }
    // Its press is QSlider's alone.
    QTest::newRow(kKindNames[3]) << 3 << false << "Mixed";
}

template <class Slider>
void TestSliderEx::mixedState()
{
    QFETCH(bool, acceptMix);
    QFETCH(QString, afterPress);
    auto slider = makeSlider<Slider>();
    slider->setMinimum(10);
    slider->setStaticValue(60);
    slider->setAcceptMix(acceptMix);
    QSignalSpy spy(slider.get(), &Slider::sigValueChangedComplete);

    hover(slider.get(), true);
    QCOMPARE(state(*slider), QStringLiteral("Hover"));
    hover(slider.get(), false);
    QCOMPARE(state(*slider), QStringLiteral("Normal"));

    slider->setIsMix(true);
    QVERIFY(slider->isMix());
    QCOMPARE(state(*slider), QStringLiteral("Mixed"));
    QCOMPARE(slider->value(), 10);
    QCOMPARE(spy.count(), 0);
    hover(slider.get(), true);
    QCOMPARE(state(*slider), QStringLiteral("Mixed"));

    // A right press never ends the state.
    press(slider.get(), QPoint(150, 10), Qt::RightButton);
    release(slider.get(), QPoint(150, 10), Qt::RightButton);
    QCOMPARE(state(*slider), QStringLiteral("Mixed"));

    // The mixed state left the handle at 10, and x = 150 is about 70% along the slider, so a jump
    // to the pointer has to end above 50. The jump is expected even in the rows where the slider
    // stays mixed.
    press(slider.get(), QPoint(150, 10));
    release(slider.get(), QPoint(150, 10));
    QCOMPARE(state(*slider), afterPress);
    QCOMPARE(slider->isMix(), afterPress == QLatin1String("Mixed"));
    // The press moved the handle to the mouse, reported as a move.
    QVERIFY(slider->value() > 50);

    slider->setIsMix(false);
    QCOMPARE(state(*slider), QStringLiteral("Hover"));
    hover(slider.get(), false);
    QCOMPARE(state(*slider), QStringLiteral("Normal"));

    // A disabled slider shows no hover.
    slider->setEnabled(false);
    hover(slider.get(), true);
    QCOMPARE(state(*slider), QStringLiteral("Normal"));
}

void TestSliderEx::customStateAndName()
{
    // A custom state stands in for both Hover and Normal, so entering and leaving give the same
    // name. Mixed still takes precedence over it, and ending Mixed goes back to the custom name.
    auto slider = makeSlider<CSliderEx>();
    slider->setCustomStyle(QStringLiteral("Blue"));
    QCOMPARE(state(*slider), QStringLiteral("Normal")); // at the next change only
    hover(slider.get(), true);
    QCOMPARE(state(*slider), QStringLiteral("Blue"));
    hover(slider.get(), false);
    QCOMPARE(state(*slider), QStringLiteral("Blue"));

    slider->setPropertyName("ColorState");
    slider->setIsMix(true);
    QCOMPARE(state(*slider, "ColorState"), QStringLiteral("Mixed"));
    QCOMPARE(state(*slider), QStringLiteral("Blue")); // the old name keeps its value
    slider->setIsMix(false);
    QCOMPARE(state(*slider, "ColorState"), QStringLiteral("Blue"));
}

void TestSliderEx::snapToTick_data()
{
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("snaps");
    // One tick at 50: its centre is 109 px on a 218 px slider, the snap range 8 px.
    QTest::newRow("6 px left") << QList<int>{50} << true << 103 << true;
    // The range includes its end: 109 - 101 and 117 - 109 are both 8 and snap, while 118 and 100
    // are 9 px away and do not.
    QTest::newRow("8 px left") << QList<int>{50} << true << 101 << true;
    QTest::newRow("8 px right") << QList<int>{50} << true << 117 << true;
    QTest::newRow("9 px right") << QList<int>{50} << true << 118 << false;
    QTest::newRow("9 px left") << QList<int>{50} << true << 100 << false;
    QTest::newRow("ticks hidden") << QList<int>{50} << false << 103 << false;
    QTest::newRow("two ticks") << QList<int>{50, 51} << true << 103 << false;
}

void TestSliderEx::snapToTick()
{
    QFETCH(QList<int>, ticks);
    QFETCH(bool, visible);
    QFETCH(int, x);
    QFETCH(bool, snaps);
    auto slider = makeSlider<CSliderEx>();
    if (ticks.size() == 1)
        slider->setTickValue(ticks.first());
    else
        slider->setTickValue(ticks);
    slider->setTickVisible(visible);

    // The press starts the drag far from the tick, as snapping is checked on the move. With the
    // ticks hidden x = 103 gives a value other than 50, which is how the comparison tells a snap
    // from plain positioning.
    press(slider.get(), QPoint(20, 10));
    moveTo(slider.get(), QPoint(x, 10));
    QCOMPARE(slider->value() == 50, snaps);
    release(slider.get(), QPoint(x, 10));
}

void TestSliderEx::deletedFromItsReport()
{
    // A host may delete the slider from the report of a drag move; the move
    // handler's snap check comes after that report.
    QPointer<CSliderEx> slider = makeSlider<CSliderEx>().release();
    slider->setTickValue(50);
    slider->setTickVisible(true);
    mouse(slider, QEvent::MouseButtonPress, QPoint(9, 10), Qt::LeftButton, Qt::LeftButton);
    int received = 0;
    // Connected after the press, so that the move is what triggers the deletion. The slider was
    // released from its unique_ptr because this slot deletes it; a smart pointer still holding it
    // would delete it a second time.
    connect(slider.data(), &CSliderEx::sigValueChangedComplete, this, [&] {
        ++received;
        delete slider.data();
    });
    mouse(slider, QEvent::MouseMove, QPoint(150, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(received, 1);
    QVERIFY(slider.isNull());
}

void TestSliderEx::deletedFromMouseReport_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("onRelease");
    for (int kind = 0; kind < 4; ++kind) {
        QTest::addRow("%s: press", kKindNames[kind]) << kind << false;
        QTest::addRow("%s: release, not tracking", kKindNames[kind]) << kind << true;
    }
}

template <class Slider>
void TestSliderEx::deletedFromMouseReport()
{
    // The report of a jump made by a press, or of the value a non-tracking
    // slider takes on release, comes from inside QSlider's mouse handling; a
    // host may still delete the slider from it.
    QFETCH(bool, onRelease);
    QPointer<Slider> slider = makeSlider<Slider>().release();
    // Without tracking, a drag changes sliderPosition() alone and value() follows on release,
    // which puts the value change and the deletion inside the release event. With tracking on, the
    // press already does both.
    slider->setTracking(!onRelease);
    QList<Report> received;
    auto drop = [&](int value, bool complete, bool timeout) {
        received << Report{value, complete, timeout};
        delete slider.data();
    };
    int expected = 0;
    int pressed = 0;
    if (onRelease) {
        press(slider, QPoint(60, 10));
        pressed = slider->value();
        moveTo(slider, QPoint(180, 10));
        expected = slider->sliderPosition();
        QVERIFY(slider->value() < expected);
        connect(slider.data(), &Slider::sigValueChangedComplete, this, drop);
        release(slider, QPoint(180, 10));
    } else {
        connect(slider.data(), &Slider::sigValueChangedComplete, this, drop);
        press(slider, QPoint(150, 10));
        // x = 150 lands on 70. The number is written out because the slider no longer exists after
        // the press and cannot be asked.
        expected = 70;
    }
    // The brightness slider reports every release at once, before QSlider
    // moves a non-tracking value.
    const bool releaseFirst = onRelease && std::is_same<Slider, CBrightnessSliderEx>::value;
    QVERIFY(slider.isNull());
    QCOMPARE(received.size(), 1);
    // The brightness slider's release report comes while value() is still what the press left, so
    // it carries that older value and is complete. The other kinds report the later move to
    // sliderPosition() as an incomplete change.
    QCOMPARE(received.first().value, releaseFirst ? pressed : expected);
    QCOMPARE(received.first().complete, releaseFirst);
    QVERIFY(!received.first().timeout);
}

template <class Slider>
void TestSliderEx::deletedFromDefaultValue()
{
    // setDefaultValue moves the handle through QAbstractSlider::setValue,
    // whose valueChanged a host may delete the slider from.
    QPointer<Slider> slider = makeSlider<Slider>().release();
    QList<int> values;
    connect(slider.data(), &QAbstractSlider::valueChanged, this, [&](int value) {
        values << value;
        delete slider.data();
    });
    // The slider starts at 0, so 40 is a real change and valueChanged fires; a default equal to
    // the present value would emit nothing. The slider dies inside this call, so setDefaultValue
    // must not touch it after the emission.
    slider->setDefaultValue(40);
    QVERIFY(slider.isNull());
    QCOMPARE(values, QList<int>{40});
}

void TestSliderEx::keys_data()
{
    QTest::addColumn<bool>("adjust");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("releases");

    // The test starts at 50 with a single step of 5, so a key that adjusts gives 55 or 45 and its
    // release emits sliderReleased. A key that does not adjust leaves 50 and emits nothing,
    // although it is still accepted.
    QTest::newRow("off: right") << false << false << int(Qt::Key_Right) << 50 << false;
    QTest::newRow("off: page up") << false << false << int(Qt::Key_PageUp) << 50 << false;
    QTest::newRow("right") << true << false << int(Qt::Key_Right) << 55 << true;
    QTest::newRow("left") << true << false << int(Qt::Key_Left) << 45 << true;
    QTest::newRow("up on horizontal") << true << false << int(Qt::Key_Up) << 50 << false;
    QTest::newRow("page up") << true << false << int(Qt::Key_PageUp) << 50 << false;
    QTest::newRow("end") << true << false << int(Qt::Key_End) << 50 << false;
    QTest::newRow("vertical up") << true << true << int(Qt::Key_Up) << 55 << true;
    QTest::newRow("vertical down") << true << true << int(Qt::Key_Down) << 45 << true;
    QTest::newRow("right on vertical") << true << true << int(Qt::Key_Right) << 50 << false;
}

void TestSliderEx::keys()
{
    QFETCH(bool, adjust);
    QFETCH(bool, vertical);
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(bool, releases);
    auto slider = makeSlider<CBrightnessSliderEx>();
    if (vertical)
        slider->setOrientation(Qt::Vertical);
    slider->setSingleStep(5);
    slider->setStaticValue(50);
    slider->setKeyAdjust(adjust);
    QSignalSpy released(slider.get(), &QAbstractSlider::sliderReleased);
    QSignalSpy spy(slider.get(), &CBrightnessSliderEx::sigValueChangedComplete);

    QKeyEvent pressEvent(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(slider.get(), &pressEvent);
    QVERIFY(pressEvent.isAccepted()); // swallowed, whatever the key
    QCOMPARE(slider->value(), value);
    QKeyEvent releaseEvent(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(slider.get(), &releaseEvent);
    QCOMPARE(released.count(), releases ? 1 : 0);
    // The brightness slider reports the end of a key adjustment at once.
    if (releases)
        QVERIFY(reports(spy).last() == (Report{value, true, false}));
}

void TestSliderEx::wheel_data()
{
    QTest::addColumn<bool>("needWheel");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("requests"); // 1: step up, -1: step down, 0: none
    QTest::newRow("away from the user") << true << QPoint(0, 120) << 1;
    QTest::newRow("towards the user") << true << QPoint(0, -120) << -1;
    QTest::newRow("small away") << true << QPoint(0, 15) << 1;
    QTest::newRow("horizontal") << true << QPoint(-120, 0) << -1;
    QTest::newRow("zero delta") << true << QPoint(0, 0) << 0;
    QTest::newRow("wheel off") << false << QPoint(0, 120) << 0;
    // Deltas no real wheel sends.
    QTest::newRow("INT_MIN horizontal") << true << QPoint(INT_MIN, 5) << -1;
    // In both rows the larger delta is INT_MIN, which has no positive int counterpart. Comparing
    // the axes with a plain abs() would overflow, and the small positive delta on the other axis
    // could then win and turn the step up instead of down.
    QTest::newRow("INT_MIN vertical") << true << QPoint(3, INT_MIN) << -1;
}

void TestSliderEx::wheel()
{
    QFETCH(bool, needWheel);
    QFETCH(QPoint, angle);
    QFETCH(int, requests);
    auto slider = makeSlider<CSliderEx>();
    slider->setStaticValue(50);
    slider->setNeedWheel(needWheel);
    QSignalSpy steps(slider.get(), &CSliderEx::sigStepChangedComplete);

    QVERIFY(sendWheel(slider.get(), angle));
    // CSliderEx does not move on a wheel turn: it asks its host for a step by signal, with the
    // direction as first argument, so the value stays 50.
    QCOMPARE(slider->value(), 50);
    QCOMPARE(steps.count(), requests == 0 ? 0 : 1);
    if (requests != 0) {
        QCOMPARE(steps.first().at(0).toBool(), requests > 0);
        QCOMPARE(steps.first().at(1).toBool(), true);
    }
}

void TestSliderEx::openUpWheel()
{
    auto slider = makeSlider<CSliderOpenUpEx>();
    slider->setStaticValue(50);
    QSignalSpy steps(slider.get(), &CSliderEx::sigStepChangedComplete);
    QSignalSpy spy(slider.get(), &CSliderEx::sigValueChangedComplete);
    sendWheel(slider.get(), QPoint(0, 120));
    QCOMPARE(slider->value(), 50);

    slider->setNeedWheel(true);
    sendWheel(slider.get(), QPoint(0, 120));
    QVERIFY(slider->value() > 50);
    QCOMPARE(steps.count(), 0);
    // Unlike CSliderEx, this class moves its own value and sends no step request. The count is
    // taken right after the turn, before the timer can add its complete report.
    QCOMPARE(spy.count(), 1);
    QVERIFY(reports(spy).first() == (Report{slider->value(), false, false}));
}

void TestSliderEx::ticks_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("top");    // or left
    QTest::addColumn<bool>("bottom"); // or right
    QTest::newRow("both") << false << int(CSliderEx::TickBoth) << true << true << true;
    QTest::newRow("top") << false << int(CSliderEx::TickTop) << true << true << false;
    QTest::newRow("bottom") << false << int(CSliderEx::TickBottom) << true << false << true;
    QTest::newRow("disabled") << false << int(CSliderEx::TickBoth) << false << true << true;
    // Vertical sliders always get both sides.
    QTest::newRow("vertical") << true << int(CSliderEx::TickTop) << true << true << true;
}

void TestSliderEx::ticks()
{
    QFETCH(bool, vertical);
    QFETCH(int, type);
    QFETCH(bool, enabled);
    QFETCH(bool, top);
    QFETCH(bool, bottom);
    auto slider = makeSlider<CSliderEx>();
    if (vertical) {
        slider->setOrientation(Qt::Vertical);
        // The slider is built with 20 as both minimum and maximum height, so a plain resize could
        // not make it 218 high. setFixedSize replaces those limits.
        slider->setFixedSize(20, 218);
    }
    slider->setStaticValue(0); // the handle far from the tick
    slider->setTickValue(50);
    slider->setPainTickType(CSliderEx::EnumPainTickPosType(type));
    slider->setEnabled(enabled);

    const QColor tickColour(125, 133, 145);
    // Points are given along and across the slider, so the same checks serve both orientations:
    // (109, 1) is x = 109, y = 1 when horizontal and x = 1, y = 109 when vertical.
    const auto at = [&](const QImage& image, int along, int across) {
        return TestSupport::pixel(image, vertical ? QPoint(across, along) : QPoint(along, across));
    };
    const auto isTick = [&](const QColor& c) {
        // Opacity 0.3 of a full alpha of 255 is about 77, well inside this window.
        if (!enabled)
            return c.alpha() > 50 && c.alpha() < 110; // painted at opacity 0.3
        return TestSupport::near(c, tickColour, 3);
    };

    QImage hidden = TestSupport::render(slider.get());
    QVERIFY(!isTick(at(hidden, 109, 1)));
    slider->setTickVisible(true);
    const QImage image = TestSupport::render(slider.get());
    // A 20 px slider with a 2.5 px space and 4 px groove: 5 px long ticks.
    QCOMPARE(isTick(at(image, 109, 1)), top);
    QCOMPARE(isTick(at(image, 109, 4)), top);
    QCOMPARE(isTick(at(image, 109, 18)), bottom);
    QCOMPARE(isTick(at(image, 109, 16)), bottom);
    // The tick for 50 stands at 218 * 50 / 100 = 109, so 4 px beside it there must be none. Row 7
    // lies past the 5 px tick, in the space before the groove.
    QVERIFY(!isTick(at(image, 105, 1)));
    QVERIFY(!isTick(at(image, 109, 7)));
}

void TestSliderEx::logRecords()
{
    // The capture is created first so that it covers both sliders. The plain one goes through a
    // change, a release and a timeout inside its own scope, so it is gone before the logging
    // slider starts.
    LogCapture capture;
    {
        auto plain = makeSlider<CSliderEx>();
        plain->setValue(30);
        emit plain->sliderReleased();
        QTRY_VERIFY(!completeTimer(plain.get())->isActive());
    }
    QVERIFY(capture.records().empty());

    auto slider = makeSlider<CSliderLogEx>();
    QSignalSpy spy(slider.get(), &CSliderLogEx::sigValueChangedComplete);
    slider->setValue(30);
    QTRY_COMPARE(spy.count(), 2);
    // The silent clamp from 30 to 20 gives the release a new value to report, which is why the
    // third message says 20.
    slider->setMaximum(20);
    emit slider->sliderReleased();
    QCOMPARE(spy.count(), 3);

    const std::vector<std::string> expected = {
        "CSliderLogEx::valueChanged sigValueChangedComplete value:30",
        "CSliderLogEx::timeout sigValueChangedComplete value:30",
        "CSliderLogEx::sliderReleased sigValueChangedComplete value:20",
    };
    QCOMPARE(capture.messages(), expected);
    for (const LogCapture::Record& r : capture.records()) {
        QCOMPARE(r.level, spdlog::level::info);
        QVERIFY(!r.file.empty());
        QVERIFY(r.line > 0);
    }
}

void TestSliderEx::deletedWhileTimerRuns()
{
    auto slider = makeSlider<CSliderEx>();
    QSignalSpy spy(slider.get(), &CSliderEx::sigValueChangedComplete);
    slider->setValue(40);
    QVERIFY(completeTimer(slider.get())->isActive());
    // The spy outlives the slider and keeps the one report made by setValue. A timer that survived
    // the slider would have fired within the 130 ms that follow.
    slider.reset();
    QTest::qWait(130);
    QCOMPARE(spy.count(), 1);
}

TESSERA_TEST_MAIN(TestSliderEx)
#include "tst_sliderex.moc"
