/*
 * Checks the alarm refresh button through what it shows and what it logs. Counts, caption, font
 * and state go in through its setters; the tests then measure its width, probe single pixels of a
 * rendered image or read the records caught by LogCapture. The geometry they share is a 36 pixel
 * high pill with the first badge at x = 4 and each further badge 22 pixels on. Exact counts are
 * read from the log message, because the query itself answers just true or false.
 */
#include "support/logcapture.h"
#include "support/pixels.h"
#include "support/objectprobes.h"
#include "support/testmain.h"

#include <tessera/widgets/alarminforefreshbutton.h>

#include <QFontMetrics>
#include <QPixmapCache>

#include <limits>

namespace {

const QColor kFault(223, 53, 53);
const QColor kAlarm(251, 137, 80);
const QColor kRecovered(49, 194, 124);

// Paints once so that the button fixes its width, then renders it.
QImage paint(AlarmInfoRefreshButton& button)
{
    TestSupport::render(&button);
    return TestSupport::render(&button);
}

void setCounts(AlarmInfoRefreshButton& button, int fault, int alarm, int recovered)
{
    button.setFaultNum(fault);
    button.setAlarmNum(alarm);
    button.setRecoveredNum(recovered);
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data supplies the rows for the slot of
// the same name, which then runs once per row and fetches the columns by name and exact type.
class TestAlarmRefreshButton : public QObject
{
    Q_OBJECT
private slots:
    void objectName();
    void widthFollowsBadges_data();
    void widthFollowsBadges();
    void longCaptionBoundedToPicture_data();
    void longCaptionBoundedToPicture();
    void badgeColours_data();
    void badgeColours();
    void capsAtNinetyNine();
    void countStaysInItsBadge_data();
    void countStaysInItsBadge();
    void backgroundByState_data();
    void backgroundByState();
    void stepBelowZeroLogs_data();
    void stepBelowZeroLogs();
    void stepAtTopDoesNotOverflow();
    void hasInfoLogsCounts();
    void negativeCountIsClamped();
    void widthRightBeforeFirstPaint_data();
    void widthRightBeforeFirstPaint();
    void iconRegisteredLaterAppears();
};

namespace {

} // namespace

void TestAlarmRefreshButton::objectName()
{
    AlarmInfoRefreshButton button;
    QCOMPARE(button.objectName(), QStringLiteral("AlarmInfoRefreshButton"));
}

void TestAlarmRefreshButton::widthFollowsBadges_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("alarm");
    QTest::addColumn<int>("recovered");
    QTest::addColumn<int>("badges");
    QTest::newRow("none") << 0 << 0 << 0 << 0;
    // Negative counts must behave like zero: neither a badge nor a change in width.
    QTest::newRow("negative counts show nothing") << -2 << 0 << -1 << 0;
    QTest::newRow("one") << 0 << 5 << 0 << 1;
    QTest::newRow("two") << 1 << 0 << 7 << 2;
    QTest::newRow("three") << 1 << 2 << 3 << 3;
}

void TestAlarmRefreshButton::widthFollowsBadges()
{
    QFETCH(int, fault);
    QFETCH(int, alarm);
    QFETCH(int, recovered);
    QFETCH(int, badges);
    AlarmInfoRefreshButton button;
    button.setRefreshLabStr(QStringLiteral("New alarms, refresh"));
    button.resize(300, 36);
    setCounts(button, fault, alarm, recovered);
    QCOMPARE(button.width(), 300); // the setters do not resize
    paint(button);
    const int textWidth = button.fontMetrics().horizontalAdvance(QStringLiteral("New alarms, refresh"));
    // Each visible badge adds 22 pixels to a fixed 62 plus the caption. With fault 1 and recovered
    // 7 there are two badges, so the width is 62 + 44 = 106 plus the text.
    QCOMPARE(button.width(), 62 + textWidth + 22 * badges);
}

void TestAlarmRefreshButton::longCaptionBoundedToPicture_data()
{
    QTest::addColumn<int>("badges");
    QTest::newRow("no badge") << 0;
    QTest::newRow("three badges") << 3;
}

void TestAlarmRefreshButton::longCaptionBoundedToPicture()
{
    QFETCH(int, badges);
    // A caption some 900,000 pixels wide: the button stops at a picture's
    // edge instead of growing its window to the caption's width.
    AlarmInfoRefreshButton button;
    // The badge column doubles as the count: 3 gives all three badges the number 3, while 0 shows
    // none.
    setCounts(button, badges, badges, badges);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Set after the window is exposed, so the new width has to reach a window already on screen.
    button.setRefreshLabStr(QString(100000, QLatin1Char('W')));
    // The layout requests travel up one widget per pass.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();
    // Equal minimum and maximum pin the width, and the limit is the same with and without badges.
    QCOMPARE(button.minimumWidth(), 4096);
    QCOMPARE(button.maximumWidth(), 4096);
    QCOMPARE(button.width(), 4096);
    paint(button);
}

void TestAlarmRefreshButton::badgeColours_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("alarm");
    QTest::addColumn<int>("recovered");
    QTest::addColumn<QList<QColor>>("colours"); // left part of each badge, from x = 4 on
    // A zero count leaves no gap: without faults the alarm badge moves up to x = 4.
    QTest::newRow("alarm only stands first") << 0 << 3 << 0 << QList<QColor>{kAlarm};
    QTest::newRow("fault, recovered") << 2 << 0 << 1 << QList<QColor>{kFault, kRecovered};
    QTest::newRow("all") << 1 << 1 << 1 << QList<QColor>{kFault, kAlarm, kRecovered};
}

void TestAlarmRefreshButton::badgeColours()
{
    QFETCH(int, fault);
    QFETCH(int, alarm);
    QFETCH(int, recovered);
    QFETCH(QList<QColor>, colours);
    AlarmInfoRefreshButton button;
    button.setFixedHeight(36);
    setCounts(button, fault, alarm, recovered);
    const QImage image = paint(button);
    // A badge's own left part lies left of the next badge and off its digits.
    for (int i = 0; i < colours.size(); ++i) {
        // The second badge starts at 4 + 22 = 26, so its probe is at x = 30; y = 18 is the middle
        // of the 36 pixel height.
        const QPoint probe(4 + 22 * i + 4, 18);
        QVERIFY2(TestSupport::near(TestSupport::pixel(image, probe), colours[i], 4),
                 qPrintable(QStringLiteral("badge %1: %2").arg(i).arg(TestSupport::pixel(image, probe).name())));
    }
    // Where no further badge stands, the pill shows its background.
    const QPoint after(4 + 22 * colours.size() + 12, 18);
    // One badge puts this probe at x = 38 and three put it at x = 82, in both cases 34 pixels
    // right of where the last badge starts.
    QVERIFY(TestSupport::near(TestSupport::pixel(image, after), QColor(60, 60, 70), 4));
}

void TestAlarmRefreshButton::capsAtNinetyNine()
{
    // Uses a new button for each count, so two images can differ only through the number drawn.
    auto shot = [](int count) {
        AlarmInfoRefreshButton button;
        button.setFixedHeight(36);
        button.setFaultNum(count);
        return paint(button);
    };
    const QImage hundred = shot(100);
    QCOMPARE(shot(4321), hundred); // both read "99+"
    // Fixes the edge of the cap: 99 is still written out and 100 is the first count shown as
    // "99+". The next check shows that numbers below the cap remain distinct.
    QVERIFY(shot(99) != hundred);
    QVERIFY(shot(99) != shot(98));
}

void TestAlarmRefreshButton::countStaysInItsBadge_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("recovered");
    QTest::addColumn<QColor>("badge");        // colour of the first badge
    QTest::addColumn<QList<int>>("freeColumns"); // columns, from the badge's x, that carry no digit
    // The second badge covers the first from x + 22 on: the count keeps clear of it.
    QTest::newRow("99+ under a second badge") << 120 << 3 << kFault << QList<int>{19, 20, 21};
    // A lone badge: the count stays inside its circle.
    QTest::newRow("99+ alone") << 0 << 150 << kRecovered << QList<int>{0, 1, 2, 27, 28, 29};
}

void TestAlarmRefreshButton::countStaysInItsBadge()
{
    QFETCH(int, fault);
    QFETCH(int, recovered);
    QFETCH(QColor, badge);
    QFETCH(QList<int>, freeColumns);
    AlarmInfoRefreshButton button;
    // A font this large for the badge makes the three characters of "99+" likely to spill over if
    // nothing holds them in.
    QFont large = button.font();
    large.setPixelSize(18);
    button.setFont(large);
    button.setFixedHeight(36);
    setCounts(button, fault, 0, recovered);
    const QImage image = paint(button);
    // Digits are recognised by being brighter than their badge. The fault colour sums to 223 + 53
    // + 53 = 329, so a pixel reaching 419 counts as ink; the margin of 90 tolerates blended edges.
    // Darker pixels pass, such as the pill's 60 + 60 + 70 = 190 beside a round badge.
    const int badgeSum = badge.red() + badge.green() + badge.blue();
    for (int column : freeColumns) {
        // Covers 17 rows centred on y = 18. For the covered badge the columns are x = 23 to 25,
        // just left of the second badge at x = 26.
        for (int y = 10; y <= 26; ++y) {
            const QColor pixel = TestSupport::pixel(image, QPoint(4 + column, y));
            QVERIFY2(pixel.red() + pixel.green() + pixel.blue() < badgeSum + 90,
                     qPrintable(QStringLiteral("digit ink at (%1, %2): %3").arg(4 + column).arg(y).arg(pixel.name())));
        }
    }
}

void TestAlarmRefreshButton::backgroundByState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("background");
    QTest::newRow("normal") << QStringLiteral("normal") << QColor(60, 60, 70);
    QTest::newRow("hover") << QStringLiteral("hover") << QColor(92, 92, 109);
    QTest::newRow("pressed") << QStringLiteral("pressed") << QColor(52, 52, 66);
}

void TestAlarmRefreshButton::backgroundByState()
{
    QFETCH(QString, state);
    QFETCH(QColor, background);
    AlarmInfoRefreshButton button;
    button.setFixedHeight(36);
    button.setRefreshLabStr(QStringLiteral("Refresh"));
    // Hover and press are set directly on the widget, so the result does not depend on a real
    // pointer.
    if (state == QLatin1String("hover"))
        button.setAttribute(Qt::WA_UnderMouse, true);
    else if (state == QLatin1String("pressed"))
        button.setDown(true);
    const QImage image = paint(button);
    // The width is read after paint(), which may have changed it. Six pixels from the right end at
    // mid height lies inside the pill and beyond the caption.
    QVERIFY(TestSupport::near(TestSupport::pixel(image, QPoint(button.width() - 6, 18)), background, 2));
    // The state's refresh icon stands 19 pixels after the badges (none here):
    // the left of its ring lies at (4 + 19 + 3, 8 + 10).
    QVERIFY(TestSupport::pixel(image, QPoint(26, 18)).red() > 140);
    // Pill ends: the corners stay clear.
    QCOMPARE(TestSupport::pixel(image, QPoint(0, 0)).alpha(), 0);
}

void TestAlarmRefreshButton::stepBelowZeroLogs_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("message");
    QTest::newRow("fault") << 0 << QStringLiteral("updateFaultNum")
                           << QStringLiteral("updateFaultNum fail, m_faultNum < 0");
    QTest::newRow("alarm") << 1 << QStringLiteral("updateAlarmNum")
                           << QStringLiteral("updateAlarmNum fail, m_alarmNum < 0");
    QTest::newRow("recovered") << 2 << QStringLiteral("updateRecoveredNum")
                               << QStringLiteral("updateRecoveredNum fail, m_recoveredNum < 0");
}

void TestAlarmRefreshButton::stepBelowZeroLogs()
{
    QFETCH(int, which);
    QFETCH(QString, function);
    QFETCH(QString, message);
    AlarmInfoRefreshButton button;
    // Sends the same steps to whichever counter the row names, so all three are held to one set of
    // rules.
    auto step = [&](bool up) {
        if (which == 0)
            button.updateFaultNum(up);
        else if (which == 1)
            button.updateAlarmNum(up);
        else
            button.updateRecoveredNum(up);
    };
    LogCapture log;
    // The count goes 0, 1, 2 and back to 1; none of these steps may log.
    step(true);
    step(true);
    step(false);
    QVERIFY(log.records().empty());
    // The query writes an info record of its own. The log is therefore checked for emptiness
    // before it and cleared after it, or that record would be counted with the error below.
    QVERIFY(button.isHasAlarmInfoToUpdate()); // one left
    log.clear();

    // Goes from 1 to 0, which is valid and silent; just the next step fails and leaves the single
    // error record.
    step(false);
    step(false); // below zero
    const auto records = log.records();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].level, spdlog::level::err);
    QCOMPARE(QString::fromStdString(records[0].message), message);
    QVERIFY(QString::fromStdString(records[0].file).endsWith(QStringLiteral("widgets/alarminforefreshbutton.cpp")));
    QCOMPARE(QString::fromStdString(records[0].function), function);
    QVERIFY(records[0].line > 0);

    // Held at 0: one step up brings it to 1, not to 0.
    QVERIFY(!button.isHasAlarmInfoToUpdate());
    step(true);
    QVERIFY(button.isHasAlarmInfoToUpdate());
}

void TestAlarmRefreshButton::stepAtTopDoesNotOverflow()
{
    AlarmInfoRefreshButton button;
    button.setRecoveredNum(std::numeric_limits<int>::max());
    // Adding 1 to the largest int would be signed overflow, which is undefined in C++, so the
    // count has to stay where it is.
    button.updateRecoveredNum(true);
    // Capturing starts after the step, so the record searched below comes from the query.
    LogCapture log;
    QVERIFY(button.isHasAlarmInfoToUpdate());
    QVERIFY(log.contains("faultNum is 0, alarmNum is 0, recoveredNum is " + std::to_string(std::numeric_limits<int>::max())));
}

void TestAlarmRefreshButton::hasInfoLogsCounts()
{
    AlarmInfoRefreshButton button;
    LogCapture log;
    QVERIFY(!button.isHasAlarmInfoToUpdate());
    button.setFaultNum(3);
    QVERIFY(button.isHasAlarmInfoToUpdate());
    const auto records = log.records();
    // One record per query: setFaultNum logs nothing, and index 1 belongs to the second query,
    // made with the count at 3.
    QCOMPARE(records.size(), size_t(2));
    QCOMPARE(records[1].level, spdlog::level::info);
    QCOMPARE(records[1].message, std::string("faultNum is 3, alarmNum is 0, recoveredNum is 0"));
    QCOMPARE(QString::fromStdString(records[1].function), QStringLiteral("isHasAlarmInfoToUpdate"));
    button.reset();
    QVERIFY(!button.isHasAlarmInfoToUpdate());
}

void TestAlarmRefreshButton::negativeCountIsClamped()
{
    AlarmInfoRefreshButton button;
    // Clamping happens when the value is set, as the logged zero below confirms.
    button.setAlarmNum(-3);
    LogCapture log;
    QVERIFY(!button.isHasAlarmInfoToUpdate());
    QVERIFY(log.contains("faultNum is 0, alarmNum is 0, recoveredNum is 0"));
    // One step up from a clamped count shows one alarm.
    button.updateAlarmNum(true);
    // Had -3 been kept, the step would lead to -2 and the query would still answer false.
    QVERIFY(button.isHasAlarmInfoToUpdate());
    QVERIFY(log.contains("faultNum is 0, alarmNum is 1, recoveredNum is 0"));
}

void TestAlarmRefreshButton::widthRightBeforeFirstPaint_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("alarm");
    QTest::addColumn<int>("recovered");
    QTest::addColumn<int>("badges");
    QTest::newRow("none") << 0 << 0 << 0 << 0;
    QTest::newRow("two") << 4 << 0 << 120 << 2;
    QTest::newRow("three") << 1 << 1 << 1 << 3;
}

void TestAlarmRefreshButton::widthRightBeforeFirstPaint()
{
    QFETCH(int, fault);
    QFETCH(int, alarm);
    QFETCH(int, recovered);
    QFETCH(int, badges);
    const QString caption = QStringLiteral("New alarms, refresh");
    QWidget window;
    window.resize(400, 60);
    // The window owns the button as its child and deletes it at the end of the test; the reference
    // just saves pointer syntax.
    AlarmInfoRefreshButton& button = *new AlarmInfoRefreshButton(&window);
    PaintCounter counter;
    button.installEventFilter(&counter);
    button.setRefreshLabStr(caption);
    setCounts(button, fault, alarm, recovered);
    window.show();
    // Proves that the width checked next was not produced by a paint event: show() has returned,
    // but no paint has reached the button yet.
    QCOMPARE(counter.paints, 0);
    QCOMPARE(button.width(), 62 + button.fontMetrics().horizontalAdvance(caption) + 22 * badges);

    // Once shown, counts, caption and font refit it before anything is painted.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken as a baseline because exposing the window may have painted the button. No events are
    // processed between here and the comparison, so the setters themselves have to refit the
    // width.
    const int paints = counter.paints;
    button.updateFaultNum(true);
    QFont font = button.font();
    font.setPixelSize(30);
    button.setFont(font);
    // The extra step adds a badge only where the fault count was 0. Row "none" goes from 0 to 1
    // badge, while row "two" goes from 4 to 5 faults and keeps its 2 badges.
    const int wanted = 62 + QFontMetrics(font).horizontalAdvance(caption) + 22 * (badges + (fault == 0 ? 1 : 0));
    QCOMPARE(button.width(), wanted);
    QCOMPARE(counter.paints, paints);
    // Rendering paints the button, so it has to come after the paint count is compared. The width
    // must survive that paint unchanged.
    QCOMPARE(TestSupport::render(&button).width(), wanted);
    QCOMPARE(button.width(), wanted);
}

void TestAlarmRefreshButton::iconRegisteredLaterAppears()
{
    // The host's images are missing at first and registered later: the
    // button draws them from then on.
    QPixmapCache::clear();
    Q_CLEANUP_RESOURCE(fixtures);
    AlarmInfoRefreshButton button;
    const QImage without = paint(button);
    Q_INIT_RESOURCE(fixtures);
    // The same button is painted again, so an icon that failed to load the first time must not be
    // remembered as missing.
    const QImage with = paint(button);
    QVERIFY(without != with);
    AlarmInfoRefreshButton fresh;
    // A button that never saw the images missing has to look identical, which shows that the first
    // one kept nothing stale.
    QCOMPARE(paint(fresh), with);
}

TESSERA_TEST_MAIN(TestAlarmRefreshButton)
#include "tst_alarmrefreshbutton.moc"
