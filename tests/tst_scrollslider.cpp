/*
 * Tests ScrollSlider by sending it hover, wheel and mouse events or calling its scroll methods,
 * then comparing the values its scrolled signal carried, its log records and its painted pixels. A
 * slider ignores turns unless it is hovered or pressed, so the tests set one of these states
 * first. Delayed and summed sending run on two child timers, which the helpers find and fire by
 * hand to keep real waiting short. The constructor reads the configuration and logs it, so a
 * ConfigFile and a LogCapture that are to see this must be created before the slider.
 */
#include "support/logcapture.h"
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/brindleunits/scrollslider.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

using brindleedge::ScrollSlider;

namespace {

// Writes the slider's configuration file beside the test executable for the
// lifetime of the object, and then leaves the application folder as it was
// found: a file that was there before gets its contents back, a file or
// folder made here is removed again.
class ConfigFile
{
public:
    explicit ConfigFile(const QByteArray& contents)
        : m_folder(QCoreApplication::applicationDirPath() + QStringLiteral("/config"))
    {
        // Has to be asked before mkpath, after which the folder would exist in either case.
        m_madeFolder = !QDir(m_folder).exists();
        QDir().mkpath(m_folder);
        QFile file(path());
        // The old contents are read before the second open truncates the file. It is closed in
        // between because an open QFile cannot be opened again in another mode.
        if (file.exists() && file.open(QIODevice::ReadOnly)) {
            m_hadFile = true;
            m_previous = file.readAll();
            file.close();
        }
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(contents);
    }
    ~ConfigFile()
    {
        // If the file was there before, so was its folder, and writing the contents back is all
        // there is to undo.
        if (m_hadFile) {
            QFile file(path());
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(m_previous);
            return;
        }
        // The file goes first, because rmdir removes only an empty folder. For the same reason a
        // folder that has gained other files in the meantime is left standing.
        QFile::remove(path());
        if (m_madeFolder)
            QDir().rmdir(m_folder);
    }
    QString path() const { return m_folder + QStringLiteral("/ScrollSliderConfig.ini"); }

private:
    QString m_folder;
    bool m_madeFolder = false;
    bool m_hadFile = false;
    // Has a meaning only while m_hadFile is true; it is then empty if the file that was found was
    // empty.
    QByteArray m_previous;
};

void hover(QWidget* widget)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
}

// Turns the wheel near the middle of the slider. The angle delta counts eighths of a degree, so
// 120 is one notch of a common mouse, and a positive value turns up.
void wheel(QWidget* widget, int deltaY)
{
    const QPointF pos(24, 60);
    QWheelEvent event(pos, widget->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, deltaY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The first argument of each emission, in the order sent. Comparing the whole list also catches an
// extra or a missing signal.
QList<int> values(const QSignalSpy& spy)
{
    QList<int> result;
    for (const QList<QVariant>& args : spy)
        result << args.at(0).toInt();
    return result;
}

// The slider's two timers: the idle poll runs only while a summed burst
// waits, the delay timer only while a delay window is open.
QTimer* idleTimer(ScrollSlider& slider)
{
    // The poll is recognised by its 250 ms interval and by repeating, so the tests use other
    // values for the delay. Stopped timers are passed over, so a null result means that no burst
    // is waiting.
    for (QTimer* timer : slider.findChildren<QTimer*>()) {
        if (timer->interval() == 250 && timer->isActive() && !timer->isSingleShot())
            return timer;
    }
    return nullptr;
}

// The delay timer is the slider's first.
QTimer* delayTimer(ScrollSlider& slider)
{
    // Depends on the order in which the slider creates its child timers. value(0) yields null for
    // an empty list, where at(0) would assert.
    const QList<QTimer*> timers = slider.findChildren<QTimer*>();
    return timers.value(0);
}

// Delivers a time-out now, through the same connection the running timer
// uses, instead of waiting for it.
void fire(QTimer* timer)
{
    // On null this leaves only fire, not the calling test, but the failure is recorded. Emitting
    // the signal does not stop the timer itself, so a timer found inactive afterwards was stopped
    // by the slider.
    QVERIFY(timer);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

// The ribs' position as the slider reports it with every move.
int lastGroovePosition(const LogCapture& capture)
{
    // Later records overwrite earlier ones, so the position after the last move is returned, or -1
    // if no move was logged.
    int position = -1;
    for (const LogCapture::Record& record : capture.records()) {
        const std::string prefix = "m_groovePosition = ";
        if (record.level == spdlog::level::warn && record.message.compare(0, prefix.size(), prefix) == 0)
            position = std::stoi(record.message.substr(prefix.size()));
    }
    return position;
}

} // namespace

class TestScrollSlider : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void configuration_data();
    void configuration();
    void wheelDefaults();
    void wheelRemainderCarries();
    void customWheel_data();
    void customWheel();
    void ribsMove_data();
    void ribsMove();
    void scrollNeedsHoverOrPress();
    void dragSteps();
    void delayedFirstValue();
    void summedBurst();
    void hugeStepsSaturate();
    void deletedFromItsSlot_data();
    void deletedFromItsSlot();
    void enterAndLeave();
    void painting_data();
    void painting();
};

void TestScrollSlider::construction()
{
    // Must exist before the slider, whose constructor writes the records checked at the end.
    LogCapture capture;
    ScrollSlider slider;
    // Size, minimum and maximum are the same, so a layout cannot stretch the slider.
    QCOMPARE(slider.size(), QSize(48, 125));
    QCOMPARE(slider.minimumSize(), QSize(48, 125));
    QCOMPARE(slider.maximumSize(), QSize(48, 125));
    QCOMPARE(slider.focusPolicy(), Qt::NoFocus);
    QCOMPARE(slider.singleStep(), 10);
    QVERIFY(!slider.isChecked());
    const QList<QTimer*> timers = slider.findChildren<QTimer*>();
    // The helpers that look up the timers by position or interval assume exactly these two.
    QCOMPARE(timers.size(), 2);
    // An idle slider runs no timer, shown or not.
    for (QTimer* timer : timers)
        QVERIFY(!timer->isActive());
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    for (QTimer* timer : timers)
        QVERIFY(!timer->isActive());

    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    QVERIFY(capture.contains("ScrollSlider::initConfig applicationDirPath: " + folder));
    // These are the built-in values, so the test presumes that no configuration file with other
    // steps lies beside the executable.
    QVERIFY(capture.contains("ScrollSlider::initConfig m_mousePressStep 20, m_wheelEventMultiple 5, "
                             "m_customMinStep 5, m_customMaxStep 100"));
}

// The record column is the end of the logged line, beginning with the value of mousePressStep.
void TestScrollSlider::configuration_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("record");

    QTest::newRow("all four") << QByteArray("[ScrollSlider]\nmousePressStep=7\nwheelEventMultiple=3\n"
                                            "customMinStep=2\ncustomMaxStep=50\n")
                              << "7, m_wheelEventMultiple 3, m_customMinStep 2, m_customMaxStep 50";
    // An unusable value costs only its own key: the press step falls back to 20, while the maximum
    // of 50 from the same file is used.
    QTest::newRow("zero keeps the default") << QByteArray("[ScrollSlider]\nmousePressStep=0\ncustomMaxStep=50\n")
                                            << "20, m_wheelEventMultiple 5, m_customMinStep 5, m_customMaxStep 50";
    QTest::newRow("text keeps the default") << QByteArray("[ScrollSlider]\nmousePressStep=fast\nwheelEventMultiple=8\n")
                                            << "20, m_wheelEventMultiple 8, m_customMinStep 5, m_customMaxStep 100";
    // The key at the top is valid, but 2 << 20 adds 2,097,152 bytes, and a file of that size is
    // not used at all.
    QTest::newRow("huge file ignored") << (QByteArray("[ScrollSlider]\nmousePressStep=7\n") + QByteArray(2 << 20, '#'))
                                       << "20, m_wheelEventMultiple 5, m_customMinStep 5, m_customMaxStep 100";
    QTest::newRow("other group ignored") << QByteArray("[Other]\nmousePressStep=9\n")
                                         << "20, m_wheelEventMultiple 5, m_customMinStep 5, m_customMaxStep 100";
}

void TestScrollSlider::configuration()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, record);

    // Declared first, so the file is there when the slider reads it and is restored only after the
    // slider is gone.
    const ConfigFile config(ini);
    LogCapture capture;
    ScrollSlider slider;
    QVERIFY(capture.contains("ScrollSlider::initConfig m_mousePressStep " + record.toStdString()));

    // The configured steps are the ones custom mode uses.
    slider.setIsCustom(true);
    hover(&slider);
    QSignalSpy scrolled(&slider, &ScrollSlider::scrolled);
    // Even the smallest multiple in the table gives 40 * 3 = 120, which is above both maximums, so
    // the value sent is the maximum itself.
    wheel(&slider, 120 * 40); // 40 notches: far above any maximum
    slider.scrollUp(true);    // a drag step
    // The expected numbers are taken from the two ends of the record, which saves separate
    // columns: the end tells the maximum and the start the press step.
    const bool capped = record.endsWith(QLatin1String("m_customMaxStep 50"));
    const int pressStep = record.startsWith(QLatin1String("7,")) ? 7 : 20;
    QCOMPARE(values(scrolled), QList<int>({capped ? 50 : 100, pressStep}));
}

void TestScrollSlider::wheelDefaults()
{
    LogCapture capture;
    ScrollSlider slider;
    hover(&slider);
    QSignalSpy scrolled(&slider, &ScrollSlider::scrolled);
    wheel(&slider, 120);
    QCOMPARE(values(scrolled), QList<int>{10});
    QCOMPARE(lastGroovePosition(capture), 5); // one pixel up
    wheel(&slider, -120);
    QCOMPARE(values(scrolled), QList<int>({10, -10}));
    QCOMPARE(lastGroovePosition(capture), 6);
    // Several notches in one event are still one turn of the single step.
    wheel(&slider, 360);
    // Outside custom mode only the direction of the turn counts: three notches send 10, not 30.
    QCOMPARE(values(scrolled), QList<int>({10, -10, 10}));
}

void TestScrollSlider::wheelRemainderCarries()
{
    ScrollSlider slider;
    hover(&slider);
    QSignalSpy scrolled(&slider, &ScrollSlider::scrolled);
    // Half a notch sends nothing but is kept, and the second half completes it.
    wheel(&slider, 60);
    QCOMPARE(scrolled.count(), 0);
    wheel(&slider, 60);
    QCOMPARE(values(scrolled), QList<int>{10});
    wheel(&slider, -100);
    wheel(&slider, 90);
    QCOMPARE(scrolled.count(), 1); // -100 + 90 is no notch
    // The earlier -10 and this -110 add up to -120, one full notch down.
    wheel(&slider, -110);
    QCOMPARE(values(scrolled), QList<int>({10, -10}));
}

// A custom turn is the number of notches times 5, with its sign, limited to 100: three notches
// give 15, and 30 would give 150 and are cut to 100.
void TestScrollSlider::customWheel_data()
{
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("expected");

    QTest::newRow("one notch") << 1 << 5;
    QTest::newRow("three notches") << 3 << 15;
    QTest::newRow("three down") << -3 << -15;
    QTest::newRow("capped") << 30 << 100;
}

void TestScrollSlider::customWheel()
{
    QFETCH(int, notches);
    QFETCH(int, expected);

    ScrollSlider slider;
    slider.setIsCustom(true);
    slider.setDelayTime(300); // the custom wheel goes out at once all the same
    hover(&slider);
    QSignalSpy scrolled(&slider, &ScrollSlider::scrolled);
    wheel(&slider, 120 * notches);
    // Compared without running the event loop, so the value must have been sent from inside the
    // wheel handler.
    QCOMPARE(values(scrolled), QList<int>{expected});

    // The delay still holds for the next drag step.
    QTimer* delay = delayTimer(slider);
    // The wheel turn has not opened a delay window, so the drag step below starts one of its own
    // and is held back until it ends.
    QVERIFY(delay && !delay->isActive());
    slider.scrollUp(true);
    QCOMPARE(scrolled.count(), 1);
    QVERIFY(delay->isActive());
    QCOMPARE(delay->interval(), 300);
    fire(delay);
    QCOMPARE(values(scrolled), QList<int>({expected, 20}));
    QVERIFY(!delay->isActive());
}

// Ribs start at 6 and move against the sign of the step, by a tenth of it, truncated but at least
// one pixel. The result wraps into 0 to 8, one pitch of 9. So 100 gives 6 - 10 = -4, which wraps
// to 5, and -95 gives 6 + 9 = 15, which wraps to 6.
void TestScrollSlider::ribsMove_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<int>("position");

    QTest::newRow("100 from 6") << QList<int>{100} << 5;
    QTest::newRow("-30 wraps to 0") << QList<int>{-30} << 0;
    QTest::newRow("100 from 0") << QList<int>{-30, 100} << 8;
    // A tenth of 3 or of 1 is zero, yet each turn still moves one pixel: 6, 5, 4.
    QTest::newRow("small steps move one pixel") << QList<int>{3, 1} << 4;
    QTest::newRow("-95 from 6") << QList<int>{-95} << 6;
    QTest::newRow("huge negative") << QList<int>{INT_MIN} << 0; // 214748364 pixels: 3 past whole pitches
}

void TestScrollSlider::ribsMove()
{
    QFETCH(QList<int>, steps);
    QFETCH(int, position);

    LogCapture capture;
    ScrollSlider slider;
    hover(&slider);
    for (int step : steps)
        slider.scroll(step);
    QCOMPARE(lastGroovePosition(capture), position);
}

void TestScrollSlider::scrollNeedsHoverOrPress()
{
    LogCapture capture;
    ScrollSlider slider;
    QSignalSpy scrolled(&slider, &ScrollSlider::scrolled);
    // Neither hovered nor pressed, so both calls are ignored.
    slider.scroll(5);
    slider.scrollUp();
    QCOMPARE(scrolled.count(), 0);

    // The checked state stands for a held roller and is enough without hover.
    slider.setChecked(true);
    slider.scroll(5);
    QCOMPARE(values(scrolled), QList<int>{5});
    // A step of zero is no turn and sends nothing.
    slider.scroll(0);
    QCOMPARE(scrolled.count(), 1);

    slider.setChecked(false);
    slider.setHover(true);
    // Disabling blocks the turn even though the slider counts as hovered. The hover state outlasts
    // it, so scrollDown works as soon as the slider is enabled again.
    slider.setEnabled(false);
    slider.scroll(5);
    QCOMPARE(scrolled.count(), 1);
    slider.setEnabled(true);
    slider.scrollDown();
    QCOMPARE(values(scrolled), QList<int>({5, -10}));
}

void TestScrollSlider::dragSteps()
{
    ScrollSlider slider;
    QSignalSpy scrolled(&slider, &ScrollSlider::scrolled);
    using TestSupport::sendMouse;
    // Global positions are the local ones plus 100 on both axes, so both tell the same movement
    // throughout the drag.
    sendMouse(&slider, QEvent::MouseButtonPress, QPoint(20, 60), QPoint(120, 160));
    QVERIFY(slider.isChecked());
    sendMouse(&slider, QEvent::MouseMove, QPoint(20, 40), QPoint(120, 140)); // up
    sendMouse(&slider, QEvent::MouseMove, QPoint(20, 40), QPoint(120, 140)); // same y counts as down
    sendMouse(&slider, QEvent::MouseMove, QPoint(20, 90), QPoint(120, 190)); // down, however far
    QCOMPARE(values(scrolled), QList<int>({10, -10, -10}));

    // Switched in the middle of the drag: the next move up already sends the configured 20 instead
    // of the single step of 10.
    slider.setIsCustom(true); // drag steps from the configuration
    sendMouse(&slider, QEvent::MouseMove, QPoint(20, 80), QPoint(120, 180));
    QCOMPARE(scrolled.last().at(0).toInt(), 20);

    sendMouse(&slider, QEvent::MouseButtonRelease, QPoint(20, 80), QPoint(120, 180));
    QVERIFY(!slider.isChecked());
    // After the release a move must not scroll, so the count stays at the four steps sent before.
    sendMouse(&slider, QEvent::MouseMove, QPoint(20, 10), QPoint(120, 110), Qt::NoButton);
    QCOMPARE(scrolled.count(), 4);

    // A right press does not hold the roller.
    sendMouse(&slider, QEvent::MouseButtonPress, QPoint(20, 60), QPoint(120, 160), Qt::RightButton);
    QVERIFY(!slider.isChecked());
}

void TestScrollSlider::delayedFirstValue()
{
    ScrollSlider slider;
    slider.setDelayTime(150);
    hover(&slider);
    QSignalSpy scrolled(&slider, &ScrollSlider::scrolled);
    QTimer* delay = delayTimer(slider);
    // The first turn opens the window and fixes the value to send; 20 and -30 fall inside it and
    // are dropped.
    slider.scroll(10);
    slider.scroll(20);
    slider.scroll(-30);
    QCOMPARE(scrolled.count(), 0);
    // The first window runs on the real timer.
    QTRY_COMPARE_WITH_TIMEOUT(scrolled.count(), 1, 2000);
    QCOMPARE(values(scrolled), QList<int>{10}); // the window's first value only
    QVERIFY(!delay->isActive());

    // A new turn after the window has closed opens another with its own first value: -40 is sent
    // and 50 is dropped. This window is ended by hand to spare a second wait.
    slider.scroll(-40);
    QVERIFY(delay->isActive());
    QCOMPARE(delay->interval(), 150);
    slider.scroll(50);
    fire(delay);
    QCOMPARE(values(scrolled), QList<int>({10, -40}));
    // The window is closed: nothing more comes without a new turn.
    QVERIFY(!delay->isActive());
}

void TestScrollSlider::summedBurst()
{
    // A burst ends on the wall clock, after half a second without a turn, so
    // the cases run side by side and share one real wait.
    enum Kind { Drag, Wheel, Huge };
    struct Case {
        const char* name;
        bool custom;
        Kind kind;
        // The one value that the burst must send once it ends.
        int expected;
    };
    // Each burst except the last is up, up, down. The summed cases give 20 + 20 - 20 = 20, while
    // the custom wheel sends a single step in the direction of the last turn, -20.
    const QList<Case> cases = {
        {"sum", false, Drag, 20},
        {"wheel, not custom", false, Wheel, 20},
        {"custom drag", true, Drag, 20},
        {"custom wheel: last direction", true, Wheel, -20},
        // Sums at the ends of the int range stop there instead of wrapping.
        {"saturated", false, Huge, INT_MAX},
    };

    LogCapture capture;
    // Sliders and spies are QObjects and cannot be copied or moved, so the vectors hold pointers.
    // The spies are declared later and so are destroyed before the sliders they watch.
    std::vector<std::unique_ptr<ScrollSlider>> sliders;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const Case& c : cases) {
        auto slider = std::make_unique<ScrollSlider>();
        slider->setDelayTime(100);
        // Switches from sending the first value of a window to summing a whole burst.
        slider->setSendingDirectly(false);
        // Equal to the default drag step of custom mode, so the plain and the custom drag lead to
        // the same sum.
        slider->setSingleStep(20);
        slider->setIsCustom(c.custom);
        hover(slider.get());
        spies.push_back(std::make_unique<QSignalSpy>(slider.get(), &ScrollSlider::scrolled));
        // Refers to the local pointer, which is empty once the slider has been moved into the
        // vector, so the turns have to be made before that.
        const auto turn = [&](bool up) {
            if (c.kind == Wheel)
                wheel(slider.get(), up ? 120 : -120);
            else if (up)
                slider->scrollUp(c.custom, false, brindleedge::ScrollByDrag);
            else
                slider->scrollDown(c.custom, false, brindleedge::ScrollByDrag);
        };
        if (c.kind == Huge) {
            slider->scroll(INT_MAX);
            slider->scroll(INT_MAX);
        } else {
            turn(true);
            turn(true);
            turn(false);
        }
        sliders.push_back(std::move(slider));
    }
    QElapsedTimer sinceLast;
    // Started after the last turn of the last slider, so the wait measured below covers that
    // slider's whole quiet time.
    sinceLast.start();

    // Before the quiet time has passed the idle check sends nothing.
    for (const auto& slider : sliders)
        fire(idleTimer(*slider));
    // A poll that comes too early must leave the burst waiting. The fire calls above also prove
    // that each slider's poll is running, since they fail on a null timer.
    for (const auto& spy : spies)
        QCOMPARE(spy->count(), 0);

    // The sliders' own idle timers end every burst.
    const auto allSent = [&spies] {
        return std::all_of(spies.begin(), spies.end(), [](const auto& spy) { return spy->count() > 0; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allSent(), 3000);
    const qint64 elapsed = sinceLast.elapsed();
    // The limit is a little under the half second to allow for clock rounding. With a poll every
    // 250 ms the real end comes somewhat later.
    QVERIFY2(elapsed >= 450, qPrintable(QString::number(elapsed)));

    const std::vector<std::string> messages = capture.messages();
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases.at(i);
        const QList<int> sent = values(*spies[size_t(i)]);
        // Compares the whole list, so a burst split into several signals fails too. The cases are
        // not table rows, so the name has to be passed on for the failure message.
        QVERIFY2(sent == QList<int>{c.expected}, c.name);
        // The record ends with a time that the test cannot know, so only its beginning is
        // compared; rfind from position 0 is a test for a prefix.
        const std::string record = "ScrollSlider::ScrollSlider scrolled value " + std::to_string(c.expected) + " curTime ";
        const bool logged = std::any_of(messages.begin(), messages.end(),
                                        [&record](const std::string& message) { return message.rfind(record, 0) == 0; });
        QVERIFY2(logged, c.name);
    }

    // Nothing more until the next turn: the poll has stopped.
    for (const auto& slider : sliders)
        QVERIFY(!idleTimer(*slider));
    for (const auto& spy : spies)
        QCOMPARE(spy->count(), 1);
}

void TestScrollSlider::hugeStepsSaturate()
{
    // Steps that cannot be negated and wheel deltas far beyond a notch.
    ScrollSlider slider;
    hover(&slider);
    QSignalSpy scrolled(&slider, &ScrollSlider::scrolled);
    // -INT_MIN does not fit in an int, so turning down by this step has to send INT_MAX.
    slider.setSingleStep(INT_MIN);
    slider.scrollDown();
    QCOMPARE(scrolled.last().at(0).toInt(), INT_MAX);
    slider.setIsCustom(true);
    wheel(&slider, INT_MAX);
    // INT_MAX leaves 7 after whole notches of 120, so adding the second delta to that remainder
    // exceeds the int range. The result must still be the maximum of 100, not a wrapped value.
    wheel(&slider, INT_MAX);
    QCOMPARE(scrolled.last().at(0).toInt(), 100);
}

void TestScrollSlider::deletedFromItsSlot_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("wheel") << "wheel";
    QTest::newRow("drag") << "drag";
    QTest::newRow("enter") << "enter";
    QTest::newRow("leave") << "leave";
}

// Each row lets a different signal's slot delete the slider while its event handler is still
// running. The handler must not touch members or emit again after that.
void TestScrollSlider::deletedFromItsSlot()
{
    QFETCH(QString, trigger);

    QPointer<ScrollSlider> slider = new ScrollSlider;
    int received = 0;
    const auto deleteIt = [&slider, &received] {
        // Counted before the delete, so the check for exactly 1 shows that the slot ran and that
        // no second signal followed.
        ++received;
        delete slider.data();
    };
    if (trigger == QLatin1String("enter")) {
        // The test object is the context, which outlives the slider; the connection ends when the
        // sender is destroyed.
        connect(slider.data(), &ScrollSlider::signal_enter, this, deleteIt);
        hover(slider);
    } else if (trigger == QLatin1String("leave")) {
        connect(slider.data(), &ScrollSlider::signal_leave, this, deleteIt);
        hover(slider);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(slider, &leave);
    } else {
        connect(slider.data(), &ScrollSlider::scrolled, this, deleteIt);
        if (trigger == QLatin1String("wheel")) {
            // The wheel needs the hover state, whereas in the drag row the press takes its place.
            hover(slider);
            wheel(slider, 120);
        } else {
            TestSupport::sendMouse(slider, QEvent::MouseButtonPress, QPoint(20, 60), QPoint(120, 160));
            TestSupport::sendMouse(slider, QEvent::MouseMove, QPoint(20, 80), QPoint(120, 180));
        }
    }
    QCOMPARE(received, 1);
    QVERIFY(slider.isNull());
}

void TestScrollSlider::enterAndLeave()
{
    ScrollSlider slider;
    QSignalSpy entered(&slider, &ScrollSlider::signal_enter);
    QSignalSpy left(&slider, &ScrollSlider::signal_leave);
    QSignalSpy scrolled(&slider, &ScrollSlider::scrolled);
    hover(&slider);
    QCOMPARE(entered.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&slider, &leave);
    QCOMPARE(left.count(), 1);
    slider.scroll(10);
    QCOMPARE(scrolled.count(), 0); // no longer hovered

    // In this mode leaving neither emits signal_leave nor ends the hover, so the slider goes on
    // accepting turns after the pointer has gone.
    slider.setFirstAdjust(true);
    hover(&slider);
    QApplication::sendEvent(&slider, &leave);
    QCOMPARE(left.count(), 1); // leaving keeps the hover state
    slider.scroll(10);
    QCOMPARE(scrolled.count(), 1);
}

void TestScrollSlider::painting_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<int>("firstRib");  // expected grey of the first rib
    QTest::addColumn<int>("middleRib"); // expected grey of the sixth rib

    // 196 * 0.55 and 196 * 0.8, truncated; pressed 255 * 0.55 and 255 * 0.8.
    QTest::newRow("rest") << false << 107 << 156;
    // 255 * 0.55 = 140.25 and 255 * 0.8 = 204, so a held roller is drawn brighter with the same
    // shading.
    QTest::newRow("pressed") << true << 140 << 204;
}

void TestScrollSlider::painting()
{
    QFETCH(bool, pressed);
    QFETCH(int, firstRib);
    QFETCH(int, middleRib);

    ScrollSlider slider;
    slider.setChecked(pressed);
    const QImage image = TestSupport::render(&slider);
    // Ribs start at y = 6 inside the roller at (8, 5), 3 px high, 20 px wide
    // from x = 6, one every 9 px.
    const QColor first = TestSupport::pixel(image, QPoint(8 + 6 + 10, 5 + 6 + 1));
    QVERIFY2(TestSupport::near(first, QColor(firstRib, firstRib, firstRib), 2), qPrintable(first.name()));
    // Five pitches of 9 px below the first rib: y = 5 + 6 + 45 + 1 = 57, the middle row of that
    // rib.
    const QColor middle = TestSupport::pixel(image, QPoint(8 + 6 + 10, 5 + 6 + 5 * 9 + 1));
    QVERIFY2(TestSupport::near(middle, QColor(middleRib, middleRib, middleRib), 2), qPrintable(middle.name()));
    // Seven pitches down, at y = 75, the grey is the same as at the middle rib, so only the ribs
    // nearer the end are darker.
    const QColor seventh = TestSupport::pixel(image, QPoint(8 + 6 + 10, 5 + 6 + 7 * 9 + 1));
    QVERIFY2(TestSupport::near(seventh, QColor(middleRib, middleRib, middleRib), 2), qPrintable(seventh.name()));
    // Between two ribs the roller's background shows.
    const QColor gap = TestSupport::pixel(image, QPoint(8 + 6 + 10, 5 + 6 + 5));
    // The first rib covers y 11 to 13 and the next begins at 20, so y = 16 lies between them.
    QVERIFY(!TestSupport::near(gap, first, 2));

    // Disabled ribs are faint: the background shows through.
    slider.setEnabled(false);
    // Rendered again because the first image still shows the enabled state. The same rib must now
    // differ by more than the tolerance of 10.
    const QImage faded = TestSupport::render(&slider);
    const QColor fadedRib = TestSupport::pixel(faded, QPoint(8 + 6 + 10, 5 + 6 + 5 * 9 + 1));
    QVERIFY(!TestSupport::near(fadedRib, middle, 10));
}

TESSERA_TEST_MAIN(TestScrollSlider)
#include "tst_scrollslider.moc"
