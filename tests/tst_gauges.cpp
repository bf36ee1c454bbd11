/*
 * Checks two gauge widgets by setting their values, rendering them to an image and probing single
 * pixels at points worked out from the geometry. Those points hold for one widget size only, so a
 * test resizes the gauge before it renders, to 94 x 94 for the ring and 120 x 120 for the water
 * disc. The row tables feed the tests of the same name without `_data`. The wave test instead
 * compares whole renders taken some time apart.
 */
#include <tessera/widgets/arcprogressbar.h>
#include <tessera/widgets/waterprogressbar.h>

#include "support/logcapture.h"
#include "support/pixels.h"
#include "support/testmain.h"

#include <QtMath>

#include <limits>

namespace {

// Expected colours: green for normal counts and the empty gauge, amber for warnings, red for
// errors. Each has a channel below 150, so hasBright() cannot take a piece of the ring for text.
const QColor kGreen(QStringLiteral("#31C72C"));
const QColor kAmber(QStringLiteral("#FFB700"));
const QColor kRed(QStringLiteral("#DF3535"));

// The ring's colour at `degrees` (0 at three o'clock, counter-clockwise) on a
// 94 x 94 gauge: centre (47, 47), radius 44.
QColor ringAt(const QImage& image, double degrees)
{
    // The image's y axis points down, so the sine is subtracted. 135 degrees gives 47 - 31.1 for
    // both coordinates, the pixel (16, 16); 225 degrees gives (16, 78).
    const double rad = qDegreesToRadians(degrees);
    const QPoint p(qRound(47 + 44 * std::cos(rad)), qRound(47 - 44 * std::sin(rad)));
    return TestSupport::pixel(image, p);
}

bool hasBright(const QImage& image, const QRect& area)
{
    // QRect::bottom() and right() name the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three channels must be high together, which tells pale text from a saturated
            // colour; the alpha test skips unpainted pixels.
            if (c.alpha() > 150 && c.red() > 150 && c.green() > 150 && c.blue() > 150)
                return true;
        }
    }
    return false;
}

// Fits the gauge's default water colours only; a test that sets its own colours has to compare
// channels itself.
bool isWater(const QColor& c)
{
    return c.alpha() > 200 && c.blue() > 200 && c.green() > 150 && c.red() < 140;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and calls a `_data` slot once
// to fill the table before it runs the matching test for each row.
class TestGauges : public QObject
{
    Q_OBJECT

private slots:
    void arcCounts();
    void arcSizeHint();
    void arcRing_data();
    void arcRing();
    void waterDefaultsAndProperty();
    void waterLevel_data();
    void waterLevel();
    void waterRimFollowsEndColour();
    void waterWavesMoveOnlyWhileRunning();
};

void TestGauges::arcCounts()
{
    ArcProgressBar gauge;
    QCOMPARE(gauge.normalCount(), 0);
    QCOMPARE(gauge.warningCount(), 0);
    QCOMPARE(gauge.errorCount(), 0);
    gauge.setNormalCount(3);
    gauge.setWarningCount(4);
    gauge.setErrorCount(5);
    QCOMPARE(gauge.normalCount(), 3);
    QCOMPARE(gauge.warningCount(), 4);
    QCOMPARE(gauge.errorCount(), 5);

    // Negative counts are ignored.
    LogCapture log;
    // The smallest int has no positive counterpart, so it also catches a check that negates the
    // count or takes its absolute value.
    gauge.setNormalCount(-1);
    gauge.setWarningCount(-2);
    gauge.setErrorCount(std::numeric_limits<int>::min());
    QCOMPARE(gauge.normalCount(), 3);
    QCOMPARE(gauge.warningCount(), 4);
    QCOMPARE(gauge.errorCount(), 5);
    // One record for each refused call. The cast gives both sides one type, which QCOMPARE
    // demands.
    QCOMPARE(log.records().size(), size_t(3));
    QCOMPARE(log.records().front().level, spdlog::level::warn);
}

void TestGauges::arcSizeHint()
{
    ArcProgressBar gauge;
    // sizeHint() is public in QWidget, so the virtual call reaches the override whatever access
    // the gauge declares for it.
    QWidget* widget = &gauge;
    QCOMPARE(widget->sizeHint(), QSize(94, 94));
    gauge.resize(300, 200);
    QCOMPARE(widget->sizeHint(), QSize(94, 94));
}

void TestGauges::arcRing_data()
{
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("warning");
    QTest::addColumn<int>("error");
    // Colours at 135 (upper left), 225 (lower left), 30 (right) and 315 degrees.
    QTest::addColumn<QColor>("upperLeft");
    QTest::addColumn<QColor>("lowerLeft");
    QTest::addColumn<QColor>("right");
    QTest::addColumn<QColor>("lowerRight");

    QTest::newRow("empty: green ring") << 0 << 0 << 0 << kGreen << kGreen << kGreen << kGreen;
    // Normal clockwise 90 degrees from nine o'clock, warning 90 degrees the
    // other way, errors on the remaining half.
    QTest::newRow("1, 1, 2") << 1 << 1 << 2 << kGreen << kAmber << kRed << kRed;
    // A single non-zero count has to close the full circle, with no gap or sliver of another
    // colour at the four probes.
    QTest::newRow("only errors") << 0 << 0 << 7 << kRed << kRed << kRed << kRed;
    QTest::newRow("only warnings") << 0 << 5 << 0 << kAmber << kAmber << kAmber << kAmber;
    QTest::newRow("only normal") << 9 << 0 << 0 << kGreen << kGreen << kGreen << kGreen;
    // The sum is close to three times INT_MAX and does not fit an int. Each share is about 120
    // degrees: normal runs from 180 down to 60, warning from 180 up to 300, errors fill the rest,
    // so 30 and 315 are red.
    QTest::newRow("huge counts") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max()
                                 << 2 * (std::numeric_limits<int>::max() / 2) << kGreen << kAmber << kRed << kRed;
}

void TestGauges::arcRing()
{
    QFETCH(int, normal);
    QFETCH(int, warning);
    QFETCH(int, error);
    QFETCH(QColor, upperLeft);
    QFETCH(QColor, lowerLeft);
    QFETCH(QColor, right);
    QFETCH(QColor, lowerRight);

    ArcProgressBar gauge;
    gauge.resize(94, 94);
    gauge.setNormalCount(normal);
    gauge.setWarningCount(warning);
    gauge.setErrorCount(error);
    const QImage image = TestSupport::render(&gauge);
    QVERIFY(TestSupport::near(ringAt(image, 135), upperLeft, 10));
    QVERIFY(TestSupport::near(ringAt(image, 225), lowerLeft, 10));
    // 30 degrees: clear of a sum so wide that it runs over the ring.
    QVERIFY(TestSupport::near(ringAt(image, 30), right, 10));
    QVERIFY(TestSupport::near(ringAt(image, 315), lowerRight, 10));
    // "Total" and the sum in the middle, nothing outside the ring.
    QVERIFY(hasBright(image, QRect(20, 24, 54, 44)));
    QCOMPARE(TestSupport::pixel(image, QPoint(1, 1)).alpha(), 0);
}

void TestGauges::waterDefaultsAndProperty()
{
    WaterProgressBar gauge;
    QCOMPARE(gauge.getValue(), 30.0);
    // setProperty() returns true only for a declared, writable property; for an unknown name it
    // would add a dynamic one and return false.
    QVERIFY(gauge.setProperty("value", 72.5));
    QCOMPARE(gauge.getValue(), 72.5);
    QCOMPARE(gauge.property("value").toDouble(), 72.5);
    // Out of 0..100 is kept as it is; non-numbers are not.
    gauge.setValue(-20.0);
    QCOMPARE(gauge.getValue(), -20.0);
    gauge.setValue(150.0);
    QCOMPARE(gauge.getValue(), 150.0);
    gauge.setValue(std::numeric_limits<double>::quiet_NaN());
    gauge.setValue(std::numeric_limits<double>::infinity());
    QCOMPARE(gauge.getValue(), 150.0);
}

void TestGauges::waterLevel_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("bottom");
    QTest::newRow("0 %: empty") << 0.0 << false << false;
    QTest::newRow("below 0") << -40.0 << false << false;
    QTest::newRow("50 %: lower half") << 50.0 << false << true;
    QTest::newRow("100 %: full") << 100.0 << true << true;
    QTest::newRow("above 100") << 180.0 << true << true;
    // Values this large overflow an int, so the level must be limited before it becomes a pixel
    // position.
    QTest::newRow("far above") << 1e300 << true << true;
    QTest::newRow("far below") << -1e300 << false << false;
}

void TestGauges::waterLevel()
{
    QFETCH(double, value);
    QFETCH(bool, top);
    QFETCH(bool, bottom);
    WaterProgressBar gauge;
    gauge.resize(120, 120);
    gauge.setValue(value);
    const QImage image = TestSupport::render(&gauge);
    // Left of the text, well inside the inner circle (radius 54 around 60, 60).
    const QColor upper = TestSupport::pixel(image, QPoint(35, 30));
    // Both probes are 30 pixels from the middle line, y = 60, so at 50 % the waves can swing
    // without reaching either one.
    const QColor lower = TestSupport::pixel(image, QPoint(35, 90));
    QCOMPARE(isWater(upper), top);
    QCOMPARE(isWater(lower), bottom);
    // Outside the disc nothing is painted.
    QCOMPARE(TestSupport::pixel(image, QPoint(2, 2)).alpha(), 0);
}

void TestGauges::waterRimFollowsEndColour()
{
    WaterProgressBar gauge;
    gauge.resize(120, 120);
    // At 0 there is no water, so the red can only come from the rim.
    gauge.setValue(0.0);
    gauge.setEndColor(QColor(255, 0, 0));
    // The outer rim at the top: R = 59 around (59, 59).
    QImage image = TestSupport::render(&gauge);
    QColor rim = TestSupport::pixel(image, QPoint(59, 0));
    QVERIFY(rim.alpha() > 0);
    QVERIFY(rim.red() > 200 && rim.green() < 60 && rim.blue() < 60);

    // With both colours equal, the expected pixel does not depend on how the two are blended.
    gauge.setBeginColor(QColor(0, 255, 0));
    gauge.setEndColor(QColor(0, 255, 0));
    gauge.setValue(100.0);
    image = TestSupport::render(&gauge);
    const QColor water = TestSupport::pixel(image, QPoint(35, 30));
    QVERIFY(water.green() > 200 && water.red() < 40 && water.blue() < 40);
}

void TestGauges::waterWavesMoveOnlyWhileRunning()
{
    WaterProgressBar gauge;
    gauge.resize(100, 100);
    gauge.setValue(50.0);
    const QImage still = TestSupport::render(&gauge);
    // qWait() runs the event loop, so a timer that was active would fire and change the picture.
    QTest::qWait(250);
    QCOMPARE(TestSupport::render(&gauge), still);

    gauge.start();
    QTest::qWait(250);
    const QImage moved = TestSupport::render(&gauge);
    QVERIFY(moved != still);

    gauge.stop();
    const QImage stopped = TestSupport::render(&gauge);
    QTest::qWait(250);
    QCOMPARE(TestSupport::render(&gauge), stopped);

    // Deleted while running: the timer goes with the widget.
    auto* running = new WaterProgressBar;
    running->start();
    delete running;
    // Gives a timer event left over from the deleted gauge the time to arrive.
    QTest::qWait(150);
}

TESSERA_TEST_MAIN(TestGauges)
#include "tst_gauges.moc"
