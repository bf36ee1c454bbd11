/*
 * Checks the four tessera spin boxes, integer and double, plain and brightness, by typing,
 * stepping and calling setters. A box queues its value for a 100 ms window and then sends one
 * sigValueChangedComplete with the last value, kept inside a custom range. A typed value below
 * that range starts a 5000 ms check that forces the minimum. Fixture holds a box in a window and
 * can end the send window early by firing its timer. A test sets the box up, calls listen(), acts,
 * and then reads sent().
 */
#include "support/logcapture.h"
#include "support/maptranslator.h"
#include "support/pixels.h"
#include "support/mouse.h"
#include "support/testmain.h"

#include <tessera/customwidgetex.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>
#include <type_traits>

namespace {

template <class Box>
constexpr bool isDoubleBox()
{
    return std::is_base_of<VDoubleSpinBox, Box>::value;
}

// Goes by exact type, whereas isDoubleBox goes by base class, so a class derived from a brightness
// box would count as plain here.
template <class Box>
constexpr bool isBrightness()
{
    return std::is_same<Box, CBrightnessSpinBoxEx>::value || std::is_same<Box, CBrightnessDoubleSpinBoxEx>::value;
}

// The type of value() and of the valueChanged argument. The tests use it to choose an overload, as
// valueChanged also exists with a text argument in Qt 5.
template <class Box>
using ValueOf = std::conditional_t<isDoubleBox<Box>(), double, int>;

// The box's timer that was last started with `interval`, if any.
QTimer* timerWithInterval(QObject* box, int interval)
{
    // Timers are told apart by interval alone: 100 is the send window and 5000 the check on a
    // typed value that is too small. The result is null when no direct child timer has the
    // interval, so callers test it before use.
    for (QTimer* timer : box->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        if (timer->interval() == interval)
            return timer;
    return nullptr;
}

bool timerActive(QObject* box, int interval)
{
    QTimer* timer = timerWithInterval(box, interval);
    return timer && timer->isActive();
}

// QTimer::timeout is a private signal and cannot be emitted from here, hence the call by name.
// Emitting it does not stop the QTimer, so a timer found inactive afterwards was stopped by the
// box's own slot.
void fireTimeout(QTimer* timer)
{
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// A box with Qt range 0..1000 in a window, beside a second focusable widget.
template <class Box>
struct Fixture {
    // Member order matters: the window is built before the children that take it as parent, and
    // the spy, declared after them, is destroyed before the window deletes the box.
    QWidget window;
    Box* box = new Box(&window);
    QLineEdit* other = new QLineEdit(&window);
    std::unique_ptr<QSignalSpy> spy;
    // Let the 100 ms send window run out in real time; otherwise a pending
    // send is fired at once. Only the tests that measure the window need it.
    bool realTime = false;

    Fixture()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        // Qt's range is ten times as wide as the default custom range of 0..100, so 500 is cut by
        // the custom range and not by Qt. That lets the tests see the two limits apart.
        box->setRange(0, 1000);
    }
    bool focusBox()
    {
        // A widget gets the keyboard focus only in an active window, so this waits for the
        // activation and gives false if it does not come. Tests that depend on focus check the
        // result and stop there.
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        box->setFocus();
        return box->hasFocus();
    }
    // Ends the pending send window, if any: the queued value goes out.
    void flush()
    {
        // With no send pending there is nothing to do. Otherwise firing the timer should close the
        // window at once and the loop ends without waiting. With realTime set the loop does the
        // waiting, and its limit of 1000 ms keeps a window that stays open from hanging the test.
        QTimer* send = timerWithInterval(box, 100);
        if (!realTime && send && send->isActive())
            fireTimeout(send);
        QElapsedTimer clock;
        clock.start();
        while (timerActive(box, 100) && clock.elapsed() < 1000)
            QTest::qWait(10);
    }
    // Lets a send that the set-up queued (the brightness boxes report every
    // setValue) go out, then starts listening.
    bool listen()
    {
        // The set-up's report has to leave before the spy exists, or it would count as a result.
        // Call this before sent() and lastEditingFinished(), which both need the spy. A second
        // call starts over with an empty one. False means that a send window is still open.
        flush();
        spy = std::make_unique<QSignalSpy>(box, &Box::sigValueChangedComplete);
        return !timerActive(box, 100);
    }
    void type(const QString& text)
    {
        // The selection makes the first key replace the old text. keyClicks sends one character at
        // a time, so "120" reaches the box as 1, 12 and 120.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, text);
    }
    // The values of the complete signals so far (after waiting for the
    // pending send); every signal must say isComplete.
    QList<double> sent(bool* allComplete = nullptr)
    {
        // Reading the reports therefore also ends an open window. The complete flag starts as true
        // and stays so when nothing was sent, so an empty list passes that check.
        flush();
        QList<double> values;
        bool complete = true;
        for (const QList<QVariant>& args : qAsConst(*spy)) {
            values << args.at(0).toDouble();
            complete = complete && args.at(1).toBool();
        }
        if (allComplete)
            *allComplete = complete;
        return values;
    }
    bool lastEditingFinished() const { return !spy->isEmpty() && spy->last().at(2).toBool(); }
};

using TestSupport::sendWheel;

// One fixture of each of the four boxes, so that a table row can run on all
// of them at once and wait for their send windows together.
struct AllKinds {
    Fixture<CSpinBoxEx> intBox;
    Fixture<CBrightnessSpinBoxEx> brightnessBox;
    Fixture<CDoubleSpinBoxEx> doubleBox;
    Fixture<CBrightnessDoubleSpinBoxEx> brightnessDoubleBox;
    // The callable has to be generic, because each fixture has a type of its own. A failing
    // QVERIFY or QCOMPARE inside it returns from the callable alone: the other boxes and the rest
    // of the test still run.
    template <class F>
    void each(F&& f)
    {
        f(intBox);
        f(brightnessBox);
        f(doubleBox);
        f(brightnessDoubleBox);
    }
};

// Lets a generic lambda name its box type. For Fixture<CSpinBoxEx>& the box member is a
// CSpinBoxEx*, and stripping the pointer leaves CSpinBoxEx.
template <class F>
using BoxOf = std::remove_pointer_t<decltype(std::declval<F&>().box)>;

} // namespace

// Kinds 0 and 1 are the integer boxes, 2 and 3 the double ones, and the odd numbers are the
// brightness versions. The data tables count on this, as with kind < 2 for the carry rows, so this
// order and that of kKindNames have to change together.
#define FOR_KIND(body)                                                                                      \
    do {                                                                                                    \
        QFETCH(int, kind);                                                                                  \
        switch (kind) {                                                                                     \
        case 0:                                                                                             \
            body<CSpinBoxEx>();                                                                             \
            break;                                                                                          \
        case 1:                                                                                             \
            body<CBrightnessSpinBoxEx>();                                                                   \
            break;                                                                                          \
        case 2:                                                                                             \
            body<CDoubleSpinBoxEx>();                                                                       \
            break;                                                                                          \
        default:                                                                                            \
            body<CBrightnessDoubleSpinBoxEx>();                                                             \
            break;                                                                                          \
        }                                                                                                   \
    } while (0)

static const char* const kKindNames[] = {"CSpinBoxEx", "CBrightnessSpinBoxEx", "CDoubleSpinBoxEx",
                                         "CBrightnessDoubleSpinBoxEx"};

class TestSpinBoxEx : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data();
    // The rules these rows check are the same for the brightness boxes.
    void intAndDouble_data();
    void construction_data() { kinds_data(); }
    void construction() { FOR_KIND(construction); }
    void typedInput_data();
    void typedInput();
    void setters_data();
    void setters();
    void inputCheck_data() { intAndDouble_data(); }
    void inputCheck() { FOR_KIND(inputCheck); }
    void returnForcesMinimum_data() { intAndDouble_data(); }
    void returnForcesMinimum() { FOR_KIND(returnForcesMinimum); }
    void focusOutWithoutChange_data() { kinds_data(); }
    void focusOutWithoutChange() { FOR_KIND(focusOutWithoutChange); }
    void wheelBurst_data() { intAndDouble_data(); }
    void wheelBurst() { FOR_KIND(wheelBurst); }
    void idleWheelLeavesNoTrace_data() { intAndDouble_data(); }
    void idleWheelLeavesNoTrace() { FOR_KIND(idleWheelLeavesNoTrace); }
    void silentRangeSetters_data() { intAndDouble_data(); }
    void silentRangeSetters() { FOR_KIND(silentRangeSetters); }
    void mixedSuspendsQueue_data() { intAndDouble_data(); }
    void mixedSuspendsQueue() { FOR_KIND(mixedSuspendsQueue); }
    void minusKey_data();
    void minusKey() { FOR_KIND(minusKey); }
    void destroyedWithPendingSend_data() { intAndDouble_data(); }
    void destroyedWithPendingSend() { FOR_KIND(destroyedWithPendingSend); }
    void stepsKeepCustomRange_data();
    void stepsKeepCustomRange();
    void typedKeepsCustomRange_data();
    void typedKeepsCustomRange();
    void deletedFromKeptValue_data() { kinds_data(); }
    void deletedFromKeptValue() { FOR_KIND(deletedFromKeptValue); }
    void deletedFromNeedScaler();
    void deletedFromValueChanged_data();
    void deletedFromValueChanged() { FOR_KIND(deletedFromValueChanged); }
    void carry_data();
    void carry();
    void multiSuffix();
    void doubleKeepsTypedText();
    void mixedLanguageChange();
    void alarmFrame_data();
    void alarmFrame();
    void printInputLog();
    void lineEditSelectsOnFocus();

private:
    template <class Box>
    void construction();
    template <class Box>
    void inputCheck();
    template <class Box>
    void returnForcesMinimum();
    template <class Box>
    void focusOutWithoutChange();
    template <class Box>
    void wheelBurst();
    template <class Box>
    void idleWheelLeavesNoTrace();
    template <class Box>
    void silentRangeSetters();
    template <class Box>
    void mixedSuspendsQueue();
    template <class Box>
    void minusKey();
    template <class Box>
    void destroyedWithPendingSend();
    template <class Box>
    void stepsKeepCustomRange();
    template <class Box>
    void typedKeepsCustomRange();
    template <class Box>
    void deletedFromKeptValue();
    template <class Box>
    void deletedFromValueChanged();
};

void TestSpinBoxEx::kinds_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < 4; ++kind)
        QTest::newRow(kKindNames[kind]) << kind;
}

void TestSpinBoxEx::intAndDouble_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow(kKindNames[0]) << 0;
    QTest::newRow(kKindNames[2]) << 2;
}

template <class Box>
void TestSpinBoxEx::construction()
{
    Box box;
    QFETCH(int, kind);
    QCOMPARE(box.metaObject()->className(), kKindNames[kind]);
    QCOMPARE(box.metaObject()->superClass(),
             isDoubleBox<Box>() ? &VDoubleSpinBox::staticMetaObject : &VSpinBox::staticMetaObject);
    const char* signature = isDoubleBox<Box>() ? "sigValueChangedComplete(double,bool,bool)"
                                               : "sigValueChangedComplete(int,bool,bool)";
    QVERIFY(box.metaObject()->indexOfSignal(signature) >= 0);
    // The carry signal and the staticValue() slot belong to the integer boxes alone, so for the
    // double boxes the test demands that they are absent.
    QCOMPARE(box.metaObject()->indexOfSignal("sigNeedScaler()") >= 0, !isDoubleBox<Box>());
    QVERIFY(box.metaObject()->indexOfSlot(isDoubleBox<Box>() ? "slot_valueChanged(double)"
                                                             : "slot_valueChanged(int)")
            >= 0);
    QVERIFY(box.metaObject()->indexOfSlot("slot_immediateSend()") >= 0);
    QCOMPARE(box.metaObject()->indexOfSlot("staticValue()") >= 0, !isDoubleBox<Box>());
    // Default custom range 0..100, no sheet unless asked for, no suffix.
    if constexpr (isDoubleBox<Box>()) {
        // The two families name these accessors differently, so the unused branch has to be
        // dropped at compile time; a plain if would not compile for either family.
        QCOMPARE(box.customMinRange(), 0.0);
        QCOMPARE(box.customMaxRange(), 100.0);
    } else {
        QCOMPARE(box.customRangeMin(), 0);
        QCOMPARE(box.customRangeMax(), 100);
    }
    QVERIFY(box.styleSheet().isEmpty());
    QVERIFY(box.suffix().isEmpty());
}

void TestSpinBoxEx::typedInput_data()
{
    QTest::addColumn<int>("customMin");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("shown"); // the box's value right after typing
    QTest::addColumn<QList<double>>("sent");
    QTest::addColumn<bool>("checking"); // the five-second check runs

    QTest::newRow("inside") << 0 << "50" << 50.0 << QList<double>{50} << false;
    // 1, 12 and 120 within one window: one report, of the clamped last value.
    QTest::newRow("burst above") << 0 << "120" << 100.0 << QList<double>{100} << false;
    // 3 is below 10, so its report is held back for the check of 5000 ms, far longer than the test
    // waits. That is why the list of sent values is empty and the box still shows 3.
    QTest::newRow("below minimum") << 10 << "3" << 3.0 << QList<double>{} << true;
    // "3" on the way to "30" is given time.
    QTest::newRow("through the minimum") << 10 << "30" << 30.0 << QList<double>{30} << false;
}

void TestSpinBoxEx::typedInput()
{
    QFETCH(int, customMin);
    QFETCH(QString, text);
    QFETCH(double, shown);
    QFETCH(QList<double>, sent);
    QFETCH(bool, checking);

    AllKinds all;
    all.each([&](auto& f) {
        f.box->setCustomRange(customMin, 100);
        f.box->setValue(60);
    });
    // realTime is set after listen(), so the set-up's own sends are still fired at once. The loops
    // are kept separate so that the four send windows run side by side and the test waits for
    // about one window, not four.
    all.each([&](auto& f) {
        QVERIFY(f.listen());
        f.realTime = true; // the window under test runs out by itself
    });
    QElapsedTimer clock;
    clock.start();
    all.each([&](auto& f) {
        f.type(text);
        QCOMPARE(double(f.box->value()), shown);
        QCOMPARE(f.spy->count(), 0);
        QCOMPARE(timerActive(f.box, 5000), checking);
    });
    all.each([&](auto& f) {
        bool complete = false;
        QCOMPARE(f.sent(&complete), sent);
        QVERIFY(complete);
        QVERIFY(sent.isEmpty() || !f.lastEditingFinished());
    });
    // The 90 leaves a margin for a timer that fires slightly early. A much earlier report would
    // mean that the box had not waited for its window.
    if (!sent.isEmpty())
        QVERIFY(clock.elapsed() >= 90);
    // Nothing else follows the one report.
    QTest::qWait(120);
    all.each([&](auto& f) { QCOMPARE(f.spy->count(), sent.size()); });
}

void TestSpinBoxEx::setters_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("argument");
    QTest::addColumn<double>("value");
    // Compared for the integer boxes in rows where nothing is reported; after a report the value
    // sent is expected instead. The setValue rows do not look at it, hence their 0.
    QTest::addColumn<double>("staticValue");
    QTest::addColumn<bool>("reported");           // by CSpinBoxEx and CDoubleSpinBoxEx
    QTest::addColumn<bool>("reportedBrightness"); // by the brightness boxes

    // The boxes start at 60 with Qt range 0..1000, custom range 0..100 and
    // default value 20.
    QTest::newRow("setValue inside") << "setValue" << 50.0 << 50.0 << 0.0 << false << true;
    QTest::newRow("setValue unchanged") << "setValue" << 60.0 << 60.0 << 0.0 << false << false;
    // The default custom range holds: 500 ends at 100, reported.
    QTest::newRow("setValue above") << "setValue" << 500.0 << 100.0 << 0.0 << true << true;
    // 2000 is beyond both ranges: Qt's would leave 1000, the custom one 100, and 100 is what the
    // box shows and reports.
    QTest::newRow("setStaticValue") << "setStaticValue" << 2000.0 << 100.0 << 1000.0 << true << true;
    QTest::newRow("setBoxValue inside") << "setBoxValue" << 40.0 << 40.0 << 40.0 << true << true;
    QTest::newRow("setBoxValue above") << "setBoxValue" << 500.0 << 100.0 << 100.0 << true << true;
    // For a change inside the range a plain box keeps quiet about setValue, setDefaultValue and
    // restore but reports setBoxValue. The brightness boxes report all four.
    QTest::newRow("setDefaultValue") << "setDefaultValue" << 30.0 << 30.0 << 30.0 << false << true;
    QTest::newRow("restore") << "restore" << 0.0 << 20.0 << 20.0 << false << true;
}

void TestSpinBoxEx::setters()
{
    QFETCH(QString, action);
    QFETCH(double, argument);
    QFETCH(double, value);
    QFETCH(double, staticValue);
    QFETCH(bool, reported);
    QFETCH(bool, reportedBrightness);

    AllKinds all;
    all.each([&](auto& f) {
        // The start of 60 differs from the expected value of each row but "unchanged", so a setter
        // that did nothing would show. What these two calls queue in the brightness boxes is sent
        // off by listen().
        f.box->setDefaultValue(20);
        f.box->setValue(60);
    });
    all.each([&](auto& f) { QVERIFY(f.listen()); });
    all.each([&](auto& f) {
        using V = ValueOf<BoxOf<decltype(f)>>;
        const V arg = V(argument);
        if (action == QLatin1String("setValue"))
            f.box->setValue(arg);
        else if (action == QLatin1String("setStaticValue"))
            f.box->setStaticValue(arg);
        else if (action == QLatin1String("setBoxValue"))
            f.box->setBoxValue(arg);
        else if (action == QLatin1String("setDefaultValue"))
            f.box->setDefaultValue(arg);
        else
            f.box->restore();
        QCOMPARE(double(f.box->value()), value);
    });
    all.each([&](auto& f) {
        using Box = BoxOf<decltype(f)>;
        const bool expected = isBrightness<Box>() ? reportedBrightness : reported;
        QCOMPARE(f.sent(), expected ? QList<double>{value} : QList<double>{});
        if constexpr (!isDoubleBox<Box>()) {
            // After a report the static value is the value sent.
            if (action != QLatin1String("setValue"))
                QCOMPARE(double(f.box->staticValue()), expected ? value : staticValue);
        }
    });
}

template <class Box>
void TestSpinBoxEx::inputCheck()
{
    Fixture<Box> f;
    f.box->setCustomRange(10, 100);
    f.box->setValue(60);
    QVERIFY(f.listen());

    f.type(QStringLiteral("3"));
    QTimer* check = timerWithInterval(f.box, 5000);
    QVERIFY(check && check->isActive());
    // Five seconds on: the minimum is forced and reported 100 ms later.
    fireTimeout(check);
    QVERIFY(!check->isActive());
    QCOMPARE(double(f.box->value()), 10.0);
    // The forced 10 goes through the send window like typed input, so there is no report yet;
    // sent() closes the window and finds it.
    QCOMPARE(f.spy->count(), 0);
    QCOMPARE(f.sent(), QList<double>{10});
    QVERIFY(!f.lastEditingFinished());

    // A second too-small value within the five seconds stops the countdown;
    // the next one starts it again.
    f.spy->clear();
    f.type(QStringLiteral("4"));
    QVERIFY(check->isActive());
    f.type(QStringLiteral("5"));
    QVERIFY(!check->isActive());
    f.type(QStringLiteral("6"));
    QVERIFY(check->isActive());
    // Growing into the range stops it, and 10 is never sent.
    f.box->lineEdit()->end(false);
    // The cursor stands at the end with nothing selected, so the 0 is appended to the 6 and gives
    // 60. A 10 among the reports would mean that the countdown had still forced the minimum.
    QTest::keyClicks(f.box, QStringLiteral("0"));
    QVERIFY(!check->isActive());
    QCOMPARE(f.sent(), QList<double>{60});
}

template <class Box>
void TestSpinBoxEx::returnForcesMinimum()
{
    Fixture<Box> f;
    f.box->setCustomRange(10, 100);
    f.box->setValue(60);
    QVERIFY(f.focusBox());
    QVERIFY(f.listen());

    // 3 is below 10 and would otherwise wait for the five-second check. Ending the edit with
    // Return forces the minimum straight away, stops the check and takes the focus from the box,
    // and the report says that editing is finished.
    f.type(QStringLiteral("3"));
    QTest::keyPress(f.box, Qt::Key_Return);
    QCOMPARE(double(f.box->value()), 3.0); // the edit ends on the release
    QTest::keyRelease(f.box, Qt::Key_Return);
    QVERIFY(!f.box->hasFocus());
    QCOMPARE(double(f.box->value()), 10.0);
    QVERIFY(!timerActive(f.box, 5000));
    QCOMPARE(f.sent(), QList<double>{10});
    QVERIFY(f.lastEditingFinished());
}

template <class Box>
void TestSpinBoxEx::focusOutWithoutChange()
{
    Fixture<Box> f;
    f.box->setValue(60);
    QVERIFY(f.focusBox());
    QVERIFY(f.listen());
    f.other->setFocus();
    QVERIFY(!f.box->hasFocus());
    // Only the brightness boxes report an edit that ends where it began.
    QCOMPARE(f.sent(), isBrightness<Box>() ? QList<double>{60} : QList<double>{});
    if (isBrightness<Box>())
        QVERIFY(f.lastEditingFinished());

    // A typed value still pending when the edit ends is sent as finished.
    QVERIFY(f.focusBox());
    f.spy->clear();
    // The window is not flushed between typing and leaving, so 70 is still queued when the focus
    // goes. One report is expected, not one for the typing and a second for the end of the edit.
    f.type(QStringLiteral("70"));
    f.other->setFocus();
    QCOMPARE(f.sent(), QList<double>{70});
    QVERIFY(f.lastEditingFinished());
}

template <class Box>
void TestSpinBoxEx::wheelBurst()
{
    Fixture<Box> f;
    f.box->setValue(50);
    QVERIFY(f.focusBox());
    QVERIFY(f.listen());
    // A notch of 120 is one step, so two notches turn 50 into 52. The pause of 30 ms keeps the
    // second inside the 100 ms window of the first, and both end in one report of the last value.
    sendWheel(f.box, QPoint(0, 120));
    QTest::qWait(30);
    sendWheel(f.box, QPoint(0, 120));
    QCOMPARE(double(f.box->value()), 52.0);
    QCOMPARE(f.sent(), QList<double>{52});

    // Steps are clamped to the custom range at once.
    f.spy->clear();
    f.box->setValue(99);
    QVERIFY(f.listen());
    // 240 is two notches: 99 + 2 = 101, which is cut to 100 before it can be reported.
    sendWheel(f.box, QPoint(0, 240));
    QCOMPARE(double(f.box->value()), 100.0);
    QCOMPARE(f.sent(), QList<double>{100});
}

template <class Box>
void TestSpinBoxEx::idleWheelLeavesNoTrace()
{
    Fixture<Box> f;
    f.box->setCustomRange(10, 100);
    f.box->setValue(50);
    QVERIFY(f.focusBox());
    QVERIFY(f.listen());
    // Half a notch steps nothing; the next typed value is still typed input,
    // not a step to be clamped at once.
    sendWheel(f.box, QPoint(0, 60));
    QCOMPARE(double(f.box->value()), 50.0);
    // The minimum is 10, so a 3 mistaken for a step would become 10 at once. Staying at 3 with the
    // check running shows that it was taken as typing.
    f.type(QStringLiteral("3"));
    QCOMPARE(double(f.box->value()), 3.0);
    QVERIFY(timerActive(f.box, 5000));
}

template <class Box>
void TestSpinBoxEx::silentRangeSetters()
{
    using V = ValueOf<Box>;
    Fixture<Box> f;
    f.box->setValue(50);
    QVERIFY(f.listen());
    QSignalSpy changed(f.box, QOverload<V>::of(&std::conditional_t<isDoubleBox<Box>(), QDoubleSpinBox,
                                                                   QSpinBox>::valueChanged));
    // The limits push the value from 50 down to 30, up to 40 and down to 8, and valueChanged has
    // to stay silent through all of it. The maximum goes back to 1000 in between, so that the new
    // minimum of 40 does not meet a maximum of 30.
    f.box->setMaximum(30);
    QCOMPARE(double(f.box->value()), 30.0);
    f.box->setMaximum(1000);
    f.box->setMinimum(40);
    QCOMPARE(double(f.box->value()), 40.0);
    f.box->setRange(0, 8);
    QCOMPARE(double(f.box->value()), 8.0);
    f.box->setSingleStep(V(2));
    QCOMPARE(double(f.box->singleStep()), 2.0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!f.box->signalsBlocked());

    // A caller that blocked the signals keeps them blocked.
    f.box->blockSignals(true);
    f.box->setMaximum(7);
    QVERIFY(f.box->signalsBlocked());
    f.box->blockSignals(false);
    QCOMPARE(double(f.box->value()), 7.0);

    // A host sets 8 again: a change from the 7 the clamp left, so reported.
    f.box->setMaximum(1000);
    f.box->setBoxValue(8);
    QCOMPARE(f.sent(), QList<double>{8});
    // The same for a single keystroke back to the value before a clamp.
    f.spy->clear();
    // The clamp takes the value from 8 to 5 without a word, then 8 is typed over it. The last
    // report was 8 as well, so a box that compared with its last report instead of its present
    // value would drop this one.
    f.box->setMaximum(5);
    f.box->setMaximum(1000);
    f.type(QStringLiteral("8"));
    QCOMPARE(f.sent(), QList<double>{8});
}

template <class Box>
void TestSpinBoxEx::mixedSuspendsQueue()
{
    Fixture<Box> f;
    f.box->setCustomRange(0, 80);
    f.box->setValue(60);
    QVERIFY(f.listen());
    f.box->setAcceptLineText(true);
    // The custom maximum stands behind the Mixed text, silently.
    QCOMPARE(double(f.box->value()), 80.0);
    QCOMPARE(f.box->lineEdit()->text(), QStringLiteral("Mixed"));
    if constexpr (!isDoubleBox<Box>())
        QCOMPARE(f.box->staticValue(), 80);
    f.box->lineEdit()->selectAll();
    f.box->lineEdit()->insert(QStringLiteral("12a"));
    QVERIFY(f.box->isAcceptCustomText());
    // A value change in Mixed mode: ignored by the integer boxes; the double
    // boxes go back to the custom maximum at once.
    using QBase = std::conditional_t<isDoubleBox<Box>(), QDoubleSpinBox, QSpinBox>;
    // setValue is not virtual in Qt, so the cast calls the base class version and changes the
    // value behind the box's own setter. Neither family may report it, although the two end up
    // with different values.
    static_cast<QBase*>(f.box)->setValue(5);
    QCOMPARE(double(f.box->value()), isDoubleBox<Box>() ? 80.0 : 5.0);
    QCOMPARE(f.sent(), QList<double>{});

    f.box->setAcceptLineText(false);
    QCOMPARE(f.box->property("Mixed"), QVariant(false));
    // With Mixed mode off the queue has to work again. The list holds 20 alone, so the 5 set
    // during Mixed mode must not turn up late.
    f.type(QStringLiteral("20"));
    QCOMPARE(f.sent(), QList<double>{20});
}

void TestSpinBoxEx::minusKey_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("ignore"); // setIgnoreMinusKeyInput, where the box has it
    QTest::addColumn<bool>("swallowed");
    QTest::newRow("CSpinBoxEx") << 0 << false << false;
    QTest::newRow("CSpinBoxEx, ignoring") << 0 << true << true;
    QTest::newRow("CBrightnessSpinBoxEx") << 1 << false << true;
    QTest::newRow("CDoubleSpinBoxEx") << 2 << false << false;
    QTest::newRow("CDoubleSpinBoxEx, ignoring") << 2 << true << true;
    QTest::newRow("CBrightnessDoubleSpinBoxEx") << 3 << false << true;
}

template <class Box>
void TestSpinBoxEx::minusKey()
{
    QFETCH(bool, ignore);
    QFETCH(bool, swallowed);
    Box box;
    // The negative minimum is needed for a lone minus sign: with a range that starts at 0 Qt's own
    // validation would refuse the key, and each row would look swallowed.
    box.setRange(-100, 100);
    if constexpr (std::is_same<Box, CSpinBoxEx>::value || std::is_same<Box, CDoubleSpinBoxEx>::value)
        box.setIgnoreMinusKeyInput(ignore);
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, QStringLiteral("-"));
    QCOMPARE(box.lineEdit()->text() == QLatin1String("-"), !swallowed);
}

template <class Box>
void TestSpinBoxEx::destroyedWithPendingSend()
{
    auto* box = new Box;
    box->setRange(0, 1000);
    QSignalSpy spy(box, &Box::sigValueChangedComplete);
    box->setValue(500); // clamped to 100 and queued
    QVERIFY(timerActive(box, 100));
    delete box;
    // The wait outlasts the 100 ms window, so a send that survived its box would have arrived by
    // now.
    QTest::qWait(150);
    QCOMPARE(spy.count(), 0);
}

void TestSpinBoxEx::carry_data()
{
    QTest::addColumn<bool>("brightness");
    QTest::newRow("CSpinBoxEx") << false;
    QTest::newRow("CBrightnessSpinBoxEx") << true;
}

void TestSpinBoxEx::stepsKeepCustomRange_data()
{
    QTest::addColumn<int>("kind");
    // 0 and 1 can stand for the wheel because no Qt::Key has those values.
    QTest::addColumn<int>("key"); // 0: a wheel notch down, 1: a wheel notch up
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<double>>("changed"); // valueChanged arguments

    for (int kind = 0; kind < 4; ++kind) {
        const QByteArray name = QByteArray(kKindNames[kind]) + ": ";
        QTest::newRow(name + "Down at the minimum") << kind << int(Qt::Key_Down) << 10 << 10 << QList<double>{};
        QTest::newRow(name + "Up at the maximum") << kind << int(Qt::Key_Up) << 100 << 100 << QList<double>{};
        // PageDown is ten steps in a Qt spin box: 15 - 10 = 5 lies below the minimum, so the box
        // lands on 10 and announces 10, not 5.
        QTest::newRow(name + "PageDown past the minimum")
            << kind << int(Qt::Key_PageDown) << 15 << 10 << QList<double>{10};
        QTest::newRow(name + "wheel down at the minimum") << kind << 0 << 10 << 10 << QList<double>{};
        QTest::newRow(name + "wheel up to the maximum") << kind << 1 << 99 << 100 << QList<double>{100};
    }
}

void TestSpinBoxEx::stepsKeepCustomRange() { FOR_KIND(stepsKeepCustomRange); }

template <class Box>
void TestSpinBoxEx::stepsKeepCustomRange()
{
    // valueChanged only ever carries a value the box keeps: a step that would
    // leave the custom range lands on its end, or does nothing there.
    QFETCH(int, key);
    QFETCH(int, start);
    QFETCH(int, value);
    QFETCH(QList<double>, changed);

    Fixture<Box> f;
    f.box->setCustomRange(10, 100);
    f.box->setValue(start);
    QVERIFY(f.focusBox());
    QVERIFY(f.listen());
    // Created after the start value is set, so the list holds what the one step announced and
    // nothing from the set-up.
    QSignalSpy valueChanged(f.box, QOverload<ValueOf<Box>>::of(&Box::valueChanged));
    if (key == 0 || key == 1)
        sendWheel(f.box, QPoint(0, key == 0 ? -120 : 120));
    else
        QTest::keyClick(f.box, Qt::Key(key));
    QCOMPARE(int(f.box->value()), value);
    QList<double> seen;
    for (const QList<QVariant>& args : qAsConst(valueChanged))
        seen << args.at(0).toDouble();
    QCOMPARE(seen, changed);
}

void TestSpinBoxEx::typedKeepsCustomRange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("then"); // "check": the five-second check runs out, "up": an Up key
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<double>>("changed"); // valueChanged arguments

    for (int kind = 0; kind < 4; ++kind) {
        const QByteArray name = QByteArray(kKindNames[kind]) + ": ";
        // "1" waits below the minimum, "12" is kept, "120" ends at the maximum.
        QTest::newRow(name + "typed above the maximum")
            << kind << "120" << "" << 100 << QList<double>{12, 100};
        // The check turns 3 into 10. The Up key in the next row gets there sooner: 3 + 1 = 4 is
        // still below the minimum, so the step lands on 10. The 3 itself is not announced in
        // either row.
        QTest::newRow(name + "typed below the minimum") << kind << "3" << "check" << 10 << QList<double>{10};
        QTest::newRow(name + "stepped from below the minimum") << kind << "3" << "up" << 10 << QList<double>{10};
        // 5 is below the minimum and passes unannounced on the way to 50, which leaves a single
        // valueChanged.
        QTest::newRow(name + "typed in range") << kind << "50" << "" << 50 << QList<double>{50};
    }
}

void TestSpinBoxEx::typedKeepsCustomRange() { FOR_KIND(typedKeepsCustomRange); }

template <class Box>
void TestSpinBoxEx::typedKeepsCustomRange()
{
    // A typed value outside the custom range is never announced; the value
    // the box keeps instead is, once.
    QFETCH(QString, text);
    QFETCH(QString, then);
    QFETCH(int, value);
    QFETCH(QList<double>, changed);

    Fixture<Box> f;
    f.box->setCustomRange(10, 100);
    f.box->setValue(60);
    QVERIFY(f.listen());
    QSignalSpy valueChanged(f.box, QOverload<ValueOf<Box>>::of(&Box::valueChanged));
    QSignalSpy textChanged(f.box, &Box::textChanged);
    f.type(text);
    if (!then.isEmpty()) {
        QVERIFY(valueChanged.isEmpty());
        QTimer* check = timerWithInterval(f.box, 5000);
        QVERIFY(check && check->isActive());
        if (then == QLatin1String("check"))
            fireTimeout(check);
        else
            QTest::keyClick(f.box, Qt::Key_Up);
    }
    QCOMPARE(int(f.box->value()), value);
    QList<double> seen;
    for (const QList<QVariant>& args : qAsConst(valueChanged))
        seen << args.at(0).toDouble();
    QCOMPARE(seen, changed);
    // textChanged has to keep step with valueChanged, one for one, so a held-back value must not
    // leak out as text either. The last text announced has to be the one on display.
    QCOMPARE(textChanged.count(), changed.size());
    QCOMPARE(textChanged.last().at(0).toString(), f.box->lineEdit()->displayText());
    // The report is unchanged: one, of the kept value.
    QCOMPARE(f.sent(), QList<double>{double(value)});
}

template <class Box>
void TestSpinBoxEx::deletedFromKeptValue()
{
    // The minimum forced after a too-small typed value is announced; a host
    // may delete the box from that valueChanged.
    QWidget window;
    // The window owns the box, but deleting a child also takes it out of its parent, so the window
    // will not delete it again. The QPointer turns null when that happens.
    QPointer<Box> box = new Box(&window);
    box->setRange(0, 1000);
    box->setCustomRange(10, 100);
    box->setValue(60);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, QStringLiteral("3"));
    QTimer* check = timerWithInterval(box, 5000);
    QVERIFY(check && check->isActive());
    int received = 0;
    connect(box.data(), QOverload<ValueOf<Box>>::of(&Box::valueChanged), this, [&](ValueOf<Box> value) {
        ++received;
        QCOMPARE(double(value), 10.0);
        delete box.data();
    });
    // The timer is a child of the box and is deleted with it, so the check pointer must not be
    // used after this call.
    fireTimeout(check);
    QCOMPARE(received, 1);
    QVERIFY(box.isNull());
}

void TestSpinBoxEx::deletedFromNeedScaler()
{
    // A host may delete the box from sigNeedScaler(), sent in the middle of a
    // wheel turn.
    QWidget window;
    QPointer<CSpinBoxEx> box = new CSpinBoxEx(&window);
    box->setRange(0, 1000);
    box->setCarryBit(true);
    // 100 is the end of the default custom range, so with the carry bit on a single notch up wraps
    // the value, and the wrap is what emits sigNeedScaler.
    box->setValue(100);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QVERIFY(box->hasFocus());
    int received = 0;
    connect(box.data(), &CSpinBoxEx::sigNeedScaler, this, [&] {
        ++received;
        delete box.data();
    });
    sendWheel(box, QPoint(0, 120));
    QCOMPARE(received, 1);
    QVERIFY(box.isNull());
}

void TestSpinBoxEx::deletedFromValueChanged_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("action");
    for (int kind = 0; kind < 4; ++kind) {
        // A step past the custom maximum lands on it.
        QTest::addRow("%s kept step", kKindNames[kind]) << kind << QStringLiteral("keptStep");
        QTest::addRow("%s setDefaultValue", kKindNames[kind]) << kind << QStringLiteral("setDefaultValue");
    }
    // The carry rows are for the integer boxes alone; the double ones have no sigNeedScaler and
    // are not given a carry bit.
    for (int kind = 0; kind < 2; ++kind)
        QTest::addRow("%s carry", kKindNames[kind]) << kind << QStringLiteral("carry");
}

template <class Box>
void TestSpinBoxEx::deletedFromValueChanged()
{
    QFETCH(QString, action);
    QWidget window;
    QPointer<Box> box = new Box(&window);
    box->setRange(0, 1000);
    box->setCustomRange(0, 100);
    box->setSingleStep(10);
    // With a step of 10, 95 becomes 105 and is kept at 100, a change that emits valueChanged; from
    // 100 the kept step would change nothing and the slot would not run. The carry needs the start
    // at 100 so that one notch wraps, and for setDefaultValue(30) it is simply a different value.
    box->setValue(action == QLatin1String("keptStep") ? 95 : 100);
    if constexpr (!isDoubleBox<Box>()) {
        if (action == QLatin1String("carry"))
            box->setCarryBit(true);
    }
    // The wheel steps through the box's own handler (Qt's key handler goes
    // on with the box after a step).
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QVERIFY(box->hasFocus());
    int received = 0;
    connect(box.data(), QOverload<ValueOf<Box>>::of(&Box::valueChanged), this, [&] {
        ++received;
        delete box.data();
    });
    if (action == QLatin1String("setDefaultValue"))
        box->setDefaultValue(30);
    else
        sendWheel(box, QPoint(0, 120));
    QVERIFY(received >= 1);
    QVERIFY(box.isNull());
}

void TestSpinBoxEx::carry()
{
    QFETCH(bool, brightness);
    // Generic so that one body serves both integer boxes. AllKinds would not do here, because
    // sigNeedScaler does not exist in the double boxes.
    const auto run = [&](auto& f) {
        using Box = BoxOf<decltype(f)>;
        f.box->setValue(100);
        QVERIFY(f.listen());
        QSignalSpy scaler(f.box, &Box::sigNeedScaler);

        // Without the carry bit the step is clamped to the custom maximum.
        QTest::keyClick(f.box, Qt::Key_Up);
        QCOMPARE(f.box->value(), 100);
        QCOMPARE(scaler.count(), 0);

        f.box->setCarryBit(true);
        QTest::keyClick(f.box, Qt::Key_Up);
        // The step from 100 wraps to the custom minimum 0, although Qt's range up to 1000 would
        // have room for 101.
        QCOMPARE(f.box->value(), 0);
        QCOMPARE(scaler.count(), 1);
        // The host learns of the wrap from sigNeedScaler; only the brightness
        // box also reports the minimum.
        QCOMPARE(f.sent(), brightness ? QList<double>{0} : QList<double>{});

        // Downward steps: dropped by the brightness box while carrying.
        f.box->setValue(50);
        // 50 is away from both ends, so no wrap is involved: a step that is carried out gives 49,
        // a dropped one leaves 50.
        QTest::keyClick(f.box, Qt::Key_Down);
        QCOMPARE(f.box->value(), brightness ? 50 : 49);
    };
    if (brightness) {
        Fixture<CBrightnessSpinBoxEx> f;
        run(f);
    } else {
        Fixture<CSpinBoxEx> f;
        run(f);
    }
}

void TestSpinBoxEx::multiSuffix()
{
    CSpinBoxEx box;
    box.setValue(50);
    QCOMPARE(box.suffix(), QString());
    box.setMulti(true);
    QCOMPARE(box.suffix(), QString());
    box.setMulti(false);
    // The percent sign comes with the change back from multi, not with construction, so the suffix
    // is empty until setMulti(false) has been called.
    QCOMPARE(box.suffix(), QStringLiteral("%"));
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("50%"));
    CBrightnessSpinBoxEx brightness;
    brightness.setMulti(true);
    brightness.setMulti(false);
    QCOMPARE(brightness.suffix(), QStringLiteral("%"));
}

void TestSpinBoxEx::doubleKeepsTypedText()
{
    Fixture<CDoubleSpinBoxEx> f;
    // With two decimals Qt would show the value as "12.50" if the box set it again, so the text
    // tells whether the line edit was left alone.
    f.box->setDecimals(2);
    f.box->setValue(60);
    QVERIFY(f.listen());
    f.type(QStringLiteral("12.5"));
    // Not rewritten to "12.50" while the user types.
    QCOMPARE(f.box->lineEdit()->text(), QStringLiteral("12.5"));
    QCOMPARE(f.sent(), QList<double>{12.5});

    // The integer box puts the value it queues into the box.
    Fixture<CSpinBoxEx> g;
    g.box->setValue(60);
    g.box->setSuffix(QStringLiteral(" cd"));
    QVERIFY(g.listen());
    g.type(QStringLiteral("12"));
    QCOMPARE(g.box->lineEdit()->text(), QStringLiteral("12 cd"));
}

void TestSpinBoxEx::mixedLanguageChange()
{
    CDoubleSpinBoxEx doubleBox;
    CSpinBoxEx intBox;
    doubleBox.setAcceptLineText(true);
    intBox.setAcceptLineText(true);
    // A text of the host's own, different from the default, makes the replacement visible: a
    // language change puts the translated Mixed in its place, and removing the translator brings
    // back "Mixed", not "Several".
    doubleBox.setLineText(QStringLiteral("Several"));
    intBox.setLineText(QStringLiteral("Several"));

    // The texts are the base boxes' own, in their translation contexts.
    MapTranslator translator;
    translator.add(QStringLiteral("VSpinBox"), QStringLiteral("Mixed"), QStringLiteral("Gemischt"));
    translator.add(QStringLiteral("VDoubleSpinBox"), QStringLiteral("Mixed"), QStringLiteral("Divers"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The language change reaches the widgets as posted events, so these have to be processed
    // before the texts are read.
    QCoreApplication::processEvents();
    QCOMPARE(intBox.lineEdit()->text(), QStringLiteral("Gemischt"));
    QCOMPARE(doubleBox.lineEdit()->text(), QStringLiteral("Divers"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(intBox.lineEdit()->text(), QStringLiteral("Mixed"));
    QCOMPARE(doubleBox.lineEdit()->text(), QStringLiteral("Mixed"));
}

void TestSpinBoxEx::alarmFrame_data()
{
    QTest::addColumn<bool>("isDouble");
    QTest::newRow("CSpinBoxEx") << false;
    QTest::newRow("CDoubleSpinBoxEx") << true;
}

void TestSpinBoxEx::alarmFrame()
{
    QFETCH(bool, isDouble);
    std::unique_ptr<QAbstractSpinBox> box;
    // The second argument asks for the boxes' own style sheet. Without it the sheet is empty, as
    // the construction test expects, and there would be no frame colour to sample.
    if (isDouble)
        box = std::make_unique<CDoubleSpinBoxEx>(nullptr, true);
    else
        box = std::make_unique<CSpinBoxEx>(nullptr, true);
    QVERIFY(!box->styleSheet().isEmpty());
    box->resize(100, 24);
    // setIsAlarm is not part of QAbstractSpinBox, so the pointer is cast back to the type chosen
    // above; both branches have to use the same flag.
    const auto setAlarm = [&](bool on) {
        if (isDouble)
            static_cast<CDoubleSpinBoxEx*>(box.get())->setIsAlarm(on);
        else
            static_cast<CSpinBoxEx*>(box.get())->setIsAlarm(on);
    };
    // A point on the left border, x = 0 and y = 12 at a height of 24, half-way down and so away
    // from the corners.
    const QPoint edge(0, box->height() / 2);

    setAlarm(true);
    QCOMPARE(box->property("Alarm"), QVariant(true));
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(box.get()), edge), QColor(255, 0, 0)));
    setAlarm(false);
    QCOMPARE(box->property("Alarm"), QVariant(false));
    QVERIFY(TestSupport::near(TestSupport::pixel(TestSupport::render(box.get()), edge), QColor(0x43, 0x43, 0x4B)));
}

void TestSpinBoxEx::printInputLog()
{
    LogCapture capture;
    CSpinBoxEx box;
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, QStringLiteral("7"));
    QVERIFY(capture.records().empty());

    // Acts as a setter in spite of its name: before this call the typed 7 left no record, after it
    // validation logs the text it is given. One key may lead to several validations, so just the
    // first record is compared.
    box.isPrintInput(true);
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, QStringLiteral("8"));
    const auto records = capture.records();
    QVERIFY(!records.empty());
    QCOMPARE(records.front().level, spdlog::level::info);
    QCOMPARE(QString::fromStdString(records.front().message), QStringLiteral("VSpinBox input: (8), "));
    QVERIFY(QString::fromStdString(records.front().function).contains(QLatin1String("validate")));
}

void TestSpinBoxEx::lineEditSelectsOnFocus()
{
    QWidget window;
    auto* edit = new CLineEditEx(&window);
    auto* other = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    edit->setText(QStringLiteral("brightness"));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus goes to the other widget first, so that the next call is a real change and brings
    // a focus-in event to the edit.
    other->setFocus();
    edit->setFocus();
    // The selection may be made after the focus event has been handled, so this keeps the event
    // loop running until the text is selected.
    QTRY_COMPARE(edit->selectedText(), QStringLiteral("brightness"));
    // CLineEditEx has no meta-object of its own, so Qt's class name for it is QLineEdit.
    QCOMPARE(edit->metaObject(), &QLineEdit::staticMetaObject);
}

TESSERA_TEST_MAIN(TestSpinBoxEx)
#include "tst_spinboxex.moc"
