/*
 * Renders ProgressBarEx to images and compares single pixels with the expected track and fill
 * colours. The tests cover where the fill ends for different ranges, the shape of its ends, the
 * fixed height and the moment new colours become visible. Bars are 200 px wide in the pixel tests,
 * so one percent of the range equals 2 px.
 */
#include "support/pixels.h"
#include "support/objectprobes.h"
#include "support/testmain.h"

#include <tessera/widgets/progressbarex.h>

#include <QVBoxLayout>

using TestSupport::near;
using TestSupport::pixel;
using TestSupport::render;

namespace {

// The colours a bar is expected to paint with when no colour has been set.
const QColor kTrack(QStringLiteral("#64646B"));
const QColor kFill(QStringLiteral("#40873B"));

} // namespace

class TestProgressBarEx : public QObject
{
    Q_OBJECT
private slots:
    void fixedHeight();
    void fill_data();
    void fill();
    void roundedRightEnd();
    void coloursShowAtNextPaint();
};

void TestProgressBarEx::fixedHeight()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new Tessera::ProgressBarEx(&window);
    // The stretch factor offers the bar the spare height of a 200 px window, which it has to
    // refuse and stay 10 px high.
    layout->addWidget(bar, 1);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(bar->height(), 10);
    QCOMPARE(bar->minimumHeight(), 10);
    QCOMPARE(bar->maximumHeight(), 10);
}

void TestProgressBarEx::fill_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value"); // INT_MIN: reset()
    QTest::addColumn<int>("fillEnd"); // x where the fill ends on the 200 px bar; 0: no fill

    QTest::newRow("empty") << 0 << 100 << 0 << 0;
    QTest::newRow("half") << 0 << 100 << 50 << 100;
    QTest::newRow("a quarter") << 0 << 100 << 25 << 50;
    QTest::newRow("full") << 0 << 100 << 100 << 200;
    // A range without a span has no share to compute, so only the track is expected.
    QTest::newRow("busy range 0..0") << 0 << 0 << 0 << 0;
    QTest::newRow("after reset") << 0 << 100 << INT_MIN << 0;
    // The share of the range is shown, not value / maximum.
    QTest::newRow("minimum 50, value 75") << 50 << 100 << 75 << 100;
    QTest::newRow("minimum 50, value 50") << 50 << 100 << 50 << 0;
    // The fill ends at (value - minimum) / (maximum - minimum) of the width: 100 / 200 of 200 px
    // is 100.
    QTest::newRow("negative minimum, middle") << -100 << 100 << 0 << 100;
    QTest::newRow("single-value range") << 100 << 100 << 100 << 0;
}

void TestProgressBarEx::fill()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, fillEnd);

    Tessera::ProgressBarEx bar;
    bar.resize(200, 10);
    bar.setRange(minimum, maximum);
    // INT_MIN is only a marker in the table and is never passed to setValue().
    if (value == INT_MIN)
        bar.reset();
    else
        bar.setValue(value);
    const QImage image = render(&bar);

    // Along the middle line: fill up to its end, track behind it.
    for (int x = 5; x < 195; x += 5) {
        const QColor expected = x < fillEnd - 2 ? kFill : kTrack;
        // Pixels next to the fill's end may blend both colours, so samples within 2 px of it are
        // left out. With an end at 100 that drops just x = 100.
        if (qAbs(x - fillEnd) <= 2)
            continue;
        QVERIFY2(near(pixel(image, QPoint(x, 5)), expected),
                 qPrintable(QStringLiteral("x %1: %2").arg(x).arg(pixel(image, QPoint(x, 5)).name(QColor::HexArgb))));
    }
    // The rounded ends of the track leave the corners empty.
    QCOMPARE(pixel(image, QPoint(0, 0)).alpha(), 0);
    QCOMPARE(pixel(image, QPoint(199, 9)).alpha(), 0);
}

void TestProgressBarEx::roundedRightEnd()
{
    Tessera::ProgressBarEx bar;
    bar.resize(200, 10);
    bar.setRange(0, 100);
    bar.setValue(50);
    const QImage image = render(&bar);
    // The fill ends at x = 100 in a half circle of radius 5 centred at (95, 5).
    QVERIFY(near(pixel(image, QPoint(98, 5)), kFill));
    // Close to the curve, so a wider colour tolerance is allowed than at the middle line.
    QVERIFY(near(pixel(image, QPoint(97, 2)), kFill, 40));
    // The corner pixels at x = 99 lie left of the fill's end but outside its half circle, so the
    // track shows there.
    QVERIFY(near(pixel(image, QPoint(99, 0)), kTrack, 10));
    QVERIFY(near(pixel(image, QPoint(99, 9)), kTrack, 10));
    QVERIFY(near(pixel(image, QPoint(101, 5)), kTrack));
    // Its left end follows the track's own rounded end.
    QCOMPARE(pixel(image, QPoint(0, 0)).alpha(), 0);
    QVERIFY(near(pixel(image, QPoint(5, 0)), kFill, 10));
}

void TestProgressBarEx::coloursShowAtNextPaint()
{
    QWidget window;
    auto* bar = new Tessera::ProgressBarEx(&window);
    bar->resize(200, 10);
    bar->setValue(50);
    window.resize(220, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets paints left over from showing the window finish, so they are not counted below.
    QTest::qWait(20);

    PaintCounter counter(bar);
    bar->setForegroundColor(Qt::red);
    bar->setBackgroundColor(Qt::blue);
    QTest::qWait(30);
    // Setting colours must not cause a repaint by itself.
    QCOMPARE(counter.paints, 0);

    // A new value does cause a repaint. The fill then ends at 60% of 200 = 120 px, between the two
    // pixels sampled below.
    bar->setValue(60);
    QTRY_VERIFY(counter.paints > 0);
    const QImage image = render(bar);
    QVERIFY(near(pixel(image, QPoint(50, 5)), Qt::red));
    QVERIFY(near(pixel(image, QPoint(150, 5)), Qt::blue));
}

TESSERA_TEST_MAIN(TestProgressBarEx)
#include "tst_progressbarex.moc"
