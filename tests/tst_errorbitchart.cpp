/*
 * Tests the error-bit chart with its hover marks and tool tip, and the bars that write their
 * values above themselves. Plot turns chart coordinates into pixels and sends mouse events there,
 * so hovers and drags run through the chart's own event handling; the outcome is read from axes,
 * items, tool tip and rendered pixels. Where pixels tell too little, a graph or bar is drawn into
 * a recording device that keeps the shapes and texts it receives. Tests that hover over data call
 * prepare() first, because pixel positions depend on a finished layout.
 */
#include "support/pixels.h"
#include "support/testmain.h"

#include <tessera/widgets/errorbitplot.h>
#include <tessera/widgets/qtextcpbars.h>

#include <QPaintEngine>
#include <QSignalSpy>
#include <QPaintDevice>
#include <QTextItem>

#include <climits>
#include <cmath>
#include <limits>

using TestSupport::near;
using TestSupport::pixel;

namespace {

const double T = 1700000000.0; // 2023-11-14 22:13:20 UTC

// Opens protected helpers and adds shortcuts. line() and tracer() rely on the order in which the
// chart creates its items: 0 is the line, 1 the main tracer and 2 the backup one. If another type
// stood at that index, the cast would give null.
class Plot : public Tessera::ErrorBitPlot
{
public:
    using ErrorBitPlot::digitBitCount;
    using ErrorBitPlot::displayTracer;
    using ErrorBitPlot::showToolTips;

    Tessera::ToolTip* tip() const { return findChild<Tessera::ToolTip*>(); }
    QCPItemStraightLine* line() const { return qobject_cast<QCPItemStraightLine*>(item(0)); }
    QCPItemTracer* tracer(int i) const { return qobject_cast<QCPItemTracer*>(item(1 + i)); }

    // sendEvent() handles the move before it returns, so a caller can check the outcome on the
    // next line. The buttons argument tells a plain hover from a drag.
    void hoverPixel(const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent move(QEvent::MouseMove, pos, mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(this, &move);
    }
    // Rounds to whole pixels, as a mouse event carries them, so the key under the cursor may be
    // off by up to half a pixel from the one asked for.
    QPoint pixelOf(double key, double value) const
    {
        return QPoint(qRound(xAxis->coordToPixel(key)), qRound(yAxis->coordToPixel(value)));
    }
    void hover(double key, double value) { hoverPixel(pixelOf(key, value)); }
    void mouse(QEvent::Type type, const QPoint& pos)
    {
        // By Qt's convention buttons() no longer contains the button being released, so a release
        // names LeftButton as its cause and NoButton as the state.
        QMouseEvent event(type, pos, mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(this, &event);
    }
};

// Records the texts and polygons a painter sends, with their positions.
class RecordingEngine : public QPaintEngine
{
public:
    struct Text {
        QString text;
        QPointF baseline;
    };
    QList<Text> texts;
    QList<QRectF> polygons;

    // Claiming all features keeps QPainter from emulating missing ones, which could turn a text or
    // shape into something else before it arrives here.
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    // Has to return true, or the painter stays inactive and nothing is recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // The point is the left end of the baseline, not a corner of the text; barTexts() adds the
    // descent to get the lower edge.
    void drawTextItem(const QPointF& p, const QTextItem& item) override { texts.append({item.text(), p}); }
    // Keeps the bounding box only. Separate lines arrive here too, because the base class passes
    // them on one at a time, so the number of entries can serve as a count of strokes.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        polygons.append(QPolygonF(QVector<QPointF>(points, points + count)).boundingRect());
    }
    // A shape that comes as a path goes into the same list, so the tests need not know which way
    // the painter took.
    void drawPath(const QPainterPath& path) override { polygons.append(path.boundingRect()); }
    Type type() const override { return User; }
};

// A device of 600 by 400 at 96 dpi, so that point sizes turn into fixed pixel sizes whatever the
// screen: 12 pt become 12 * 96 / 72 = 16 px.
class RecordingDevice : public QPaintDevice
{
public:
    // Mutable because paintEngine() is const and still has to hand out a pointer through which the
    // engine is changed.
    mutable RecordingEngine engine;
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 600;
        case PdmHeight: return 400;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // This metric is the pixel ratio multiplied by a fixed scale, so the bare scale means a
        // ratio of exactly 1.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 1;
        }
    }
};

// Reaches the graph's protected draw, for a recording painter.
struct GraphAccess : QCPGraph {
    using QCPGraph::draw;
};

// Opens draw(), so that a test can paint the bars with its own painter instead of through a
// replot.
class Bars : public Tessera::QTextCPBars
{
public:
    using QTextCPBars::QTextCPBars;
    using QTextCPBars::draw;
};

} // namespace

class TestErrorBitChart : public QObject
{
    Q_OBJECT

private:
    // A shown chart, so that hover and drag see a laid-out axis rect.
    void prepare(Plot& plot)
    {
        plot.resize(600, 400);
        plot.show();
        // A failing QVERIFY returns from this helper only. The failure is recorded, but the
        // calling test goes on with its next line.
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        // Replots at once, so that the axis rect matches the new size before a test works out
        // pixels from it.
        plot.replot();
    }

private slots:
    // A new chart already has its line and two tracers but no graph; graphs appear with the first
    // data.
    void defaults()
    {
        Plot plot;
        QCOMPARE(plot.graphCount(), 0);
        QCOMPARE(plot.itemCount(), 3);
        QVERIFY(plot.tip() && !plot.tip()->isVisible());
        QVERIFY(!plot.tracer(0)->visible() && !plot.tracer(1)->visible());
        QCOMPARE(plot.tracer(0)->pen().color(), QColor(4, 135, 255));
        QCOMPARE(plot.tracer(1)->brush().color(), QColor(QStringLiteral("#280E14")));
        // A layer apart from the curves is what allows a hover to repaint the marks alone, as
        // hoverRedrawsOnlyItsMarks() checks.
        QCOMPARE(plot.tracer(0)->layer()->name(), QStringLiteral("overlay"));
        QCOMPARE(plot.axisRect(0)->rangeDrag(), Qt::Horizontal);
        QCOMPARE(plot.axisRect(0)->rangeZoom(), Qt::Horizontal);
        auto ticker = plot.xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
        QVERIFY(ticker);
        QCOMPARE(ticker->dateTimeFormat(), QStringLiteral("hh:mm:ss\nyyyy-MM-dd"));
        QCOMPARE(plot.xAxis->grid()->pen().color(), QColor(80, 80, 85));
        QCOMPARE(plot.yAxis->tickLabelFont().weight(), 75);
        const QPalette tipPalette = plot.tip()->palette();
        // A tool tip is normally not the active window, so colours set for the active group alone
        // would not show.
        QCOMPARE(tipPalette.color(QPalette::Inactive, QPalette::Window), QColor(18, 18, 18, 160));
        QCOMPARE(tipPalette.color(QPalette::Disabled, QPalette::WindowText), QColor(255, 255, 255, 200));
        QVERIFY(plot.tip()->windowFlags() & Qt::ToolTip);

        const QImage image = plot.toPixmap(200, 150).toImage();
        // Two pixels in from the corner lies outside the axes, so this is the plain background.
        QVERIFY(near(pixel(image, QPoint(2, 2)), QColor(59, 59, 69)));
    }

    // The steps build on each other. The y range starts at 0 and ends at 1.1 times the largest
    // value of the latest call, so a largest value of 100 gives 110.
    void data()
    {
        Plot plot;
        plot.setMainGraphData(QVector<QPair<quint64, int>>{{quint64(T), 40}, {quint64(T + 60), 100}});
        QCOMPARE(plot.graphCount(), 1);
        QCPGraph* main = plot.graph(0);
        QCOMPARE(main->name(), QStringLiteral("累计误码（主回路）"));
        QCOMPARE(main->data()->size(), 2);
        QCOMPARE(main->data()->constBegin()->key, T);
        QCOMPARE(main->scatterStyle().shape(), QCPScatterStyle::ssNone);
        QCOMPARE(plot.yAxis->range().upper, 110.0);

        // Unsorted input is sorted by the graph; the y range follows this latest call only.
        plot.setBackupGraphData({T + 30, T + 10}, {5, 20});
        QCOMPARE(plot.graphCount(), 2);
        // Graphs are numbered in the order in which they first get data. The backup is 1 here, but
        // 0 in singlePointMarker(), where it is alone.
        QCPGraph* backup = plot.graph(1);
        QCOMPARE(backup->name(), QStringLiteral("累计误码（备回路）"));
        QCOMPARE(backup->pen().color(), QColor(169, 62, 89));
        QCOMPARE(backup->data()->constBegin()->key, T + 10);
        QCOMPARE(plot.yAxis->range().lower, 0.0);
        QCOMPARE(plot.yAxis->range().upper, 22.0);

        // Empty values: the y range is kept; all zero: a usable 0 .. 1.
        plot.setBackupGraphData(QVector<double>(), QVector<double>());
        // The end stays at 20 * 1.1 = 22 from the call before, although the points themselves are
        // gone.
        QCOMPARE(plot.yAxis->range().upper, 22.0);
        QCOMPARE(backup->data()->size(), 0);
        plot.setMainGraphData({T, T + 5}, {0, 0});
        QCOMPARE(plot.yAxis->range().upper, 1.0);
        QCOMPARE(plot.graphCount(), 2);
    }

    void singlePointMarker_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("main") << false << QColor(QStringLiteral("#0E3463"));
        QTest::newRow("backup") << true << QColor(QStringLiteral("#280E14"));
    }
    // One point makes no line and would not be seen without a marker. With two points data()
    // expects no scatter shape, so the style has to follow the number of points.
    void singlePointMarker()
    {
        QFETCH(bool, backup);
        QFETCH(QColor, fill);
        Plot plot;
        plot.resize(400, 300);
        if (backup)
            plot.setBackupGraphData({T}, {10});
        else
            plot.setMainGraphData({T}, {10});
        plot.setXAxisMinMaxRange(T - 100, T + 100);
        const QCPScatterStyle style = plot.graph(0)->scatterStyle();
        QCOMPARE(style.shape(), QCPScatterStyle::ssCircle);
        QCOMPARE(style.size(), 10.0);
        QCOMPARE(style.brush().color(), fill);

        // Rendered at the size the plot was given, so that the pixel worked out from the axes is
        // the same place in the image.
        const QImage image = plot.toPixmap(400, 300).toImage();
        const QPoint centre = plot.pixelOf(T, 10);
        QVERIFY2(near(pixel(image, centre), fill, 12), qPrintable(pixel(image, centre).name()));
    }

    void boundedAxis_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("wantLower");
        QTest::addColumn<double>("wantUpper");
        QTest::newRow("inside") << 1200.0 << 1500.0 << 1200.0 << 1500.0;
        // The width of 300 is kept: the range moves up by 500 until its lower end meets the bound.
        QTest::newRow("below") << 500.0 << 800.0 << 1000.0 << 1300.0;
        // The range is 600 wide, so the upper end comes back to 2000 and the lower one follows to
        // 1400.
        QTest::newRow("above") << 1900.0 << 2500.0 << 1400.0 << 2000.0;
        // A width of 5000 cannot fit into a bound of 1000, so the whole bound is shown.
        QTest::newRow("wider") << 0.0 << 5000.0 << 1000.0 << 2000.0;
    }
    void boundedAxis()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(double, wantLower);
        QFETCH(double, wantUpper);
        Plot plot;
        // Collects the ranges the axis announces. An uncorrected one may be among them, but the
        // last has to match what the axis holds, or listeners such as a linked view would be left
        // with a wrong range.
        QList<QCPRange> emitted;
        // QCPAxis has a second rangeChanged signal that also passes the old range, so the wanted
        // one must be picked by its argument list.
        connect(plot.xAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), this,
                [&emitted](const QCPRange& range) { emitted.append(range); });
        plot.setXAxisMinMaxRange(2000, 1000); // reversed bounds are taken in order
        QCOMPARE(plot.xAxis->range(), QCPRange(1000, 2000));
        QVERIFY(!emitted.isEmpty());
        plot.xAxis->setRange(lower, upper);
        QCOMPARE(plot.xAxis->range(), QCPRange(wantLower, wantUpper));
        // Listeners end with the corrected range.
        QCOMPARE(emitted.last(), QCPRange(wantLower, wantUpper));
        // A later call replaces the bound.
        plot.setXAxisMinMaxRange(0, 10000);
        plot.xAxis->setRange(lower, upper);
        // Every row's input lies within 0 to 10000, so it now passes unchanged.
        QCOMPARE(plot.xAxis->range(), QCPRange(lower, upper));
    }

    // Starts with a view of 200 s in the middle of a bound of 1000 s, then tries to leave the
    // bound by a long drag and by zooming out.
    void dragAndZoomStayBounded()
    {
        Plot plot;
        plot.setMainGraphData({T, T + 500}, {10, 20});
        prepare(plot);
        plot.setXAxisMinMaxRange(T, T + 1000);
        plot.xAxis->setRange(T + 400, T + 600);
        const QPoint start = plot.axisRect()->center();

        // Dragging right moves the range to earlier times, which stops at the bound;
        // the held button also keeps the hover from showing anything.
        plot.mouse(QEvent::MouseButtonPress, start);
        // Far more than needed: the plot is 600 px wide for 200 s, so 2000 px ask for over 600 s
        // back, while only 400 s are left before the bound.
        plot.hoverPixel(start + QPoint(2000, 0), Qt::LeftButton);
        QVERIFY(!plot.tip()->isVisible());
        QVERIFY(!plot.tracer(0)->visible());
        plot.mouse(QEvent::MouseButtonRelease, start + QPoint(2000, 0));
        QCOMPARE(plot.xAxis->range().lower, T);
        // Stopping at the bound must not squeeze the view. Keys near 1.7e9 leave a double few
        // decimals, so the width is compared with a tolerance.
        QVERIFY(qAbs(plot.xAxis->range().size() - 200.0) < 1e-3);

        // Wheel zoom out: logarithmic until the next move, never wider than the bound.
        for (int i = 0; i < 10; ++i) {
            // An angle delta of -120 is one notch of the wheel, which zooms out here.
            QWheelEvent wheel(QPointF(start), QPointF(plot.mapToGlobal(start)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&plot, &wheel);
        }
        QCOMPARE(plot.xAxis->scaleType(), QCPAxis::stLogarithmic);
        QVERIFY(plot.xAxis->range().lower >= T);
        QVERIFY(plot.xAxis->range().upper <= T + 1000);
        plot.hoverPixel(start);
        QCOMPARE(plot.xAxis->scaleType(), QCPAxis::stLinear);
    }

    void hover_data()
    {
        QTest::addColumn<bool>("withBackup");
        QTest::addColumn<double>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mainShown");
        QTest::addColumn<bool>("backupShown");
        QTest::addColumn<double>("lineX");
        // main: T+100:10, T+200:20, T+300:30; backup: T+100:5, T+250:15
        QTest::newRow("one graph") << false << T + 210 << QStringLiteral("22:16:40\n累计误码: 20") << true << false
                                   << T + 200;
        // Main's T+200 is 10 s away and the backup's T+250 is 40 s away. The time shown is that of
        // the point, 22:13:20 plus 200 s, and not that of the cursor.
        QTest::newRow("main nearer") << true << T + 210 << QStringLiteral("22:16:40\n主回路: 20") << true << false
                                     << T + 200;
        // The backup's T+250 is 12 s away, while main's nearest point, T+300, is 38 s away.
        QTest::newRow("backup nearer") << true << T + 262 << QStringLiteral("22:17:30\n备回路: 15") << false << true
                                       << T + 250;
        // Both graphs have a point at T+100, 50 s away, so both tracers and both lines of text are
        // expected. Main's T+200 is just as far, but the earlier point is the one wanted.
        QTest::newRow("same distance") << true << T + 150 << QStringLiteral("22:15:00\n主回路: 10\n备回路: 5")
                                       << true << true << T + 100;
    }
    // The hover is at value 12, which no point has: points are expected to be matched by time, and
    // the line and tracer must sit on the data point rather than under the cursor.
    void hover()
    {
        QFETCH(bool, withBackup);
        QFETCH(double, key);
        QFETCH(QString, text);
        QFETCH(bool, mainShown);
        QFETCH(bool, backupShown);
        QFETCH(double, lineX);
        Plot plot;
        plot.setMainGraphData({T + 100, T + 200, T + 300}, {10, 20, 30});
        if (withBackup)
            plot.setBackupGraphData({T + 100, T + 250}, {5, 15});
        prepare(plot);
        plot.setXAxisMinMaxRange(T, T + 400);

        plot.hover(key, 12);
        QVERIFY(plot.tip()->isVisible());
        QCOMPARE(plot.tip()->text(), text);
        QCOMPARE(plot.tracer(0)->visible(), mainShown);
        QCOMPARE(plot.tracer(1)->visible(), backupShown);
        QVERIFY(plot.line()->visible());
        QCOMPARE(plot.line()->point1->key(), lineX);
        QCOMPARE(plot.line()->point2->value(), plot.yAxis->range().upper);
        if (mainShown)
            QCOMPARE(plot.tracer(0)->position->key(), lineX);

        // Leaving the axis rect hides every hover mark.
        plot.hoverPixel(QPoint(plot.axisRect()->left() - 10, plot.axisRect()->center().y()));
        QVERIFY(!plot.tip()->isVisible());
        QVERIFY(!plot.tracer(0)->visible() && !plot.tracer(1)->visible() && !plot.line()->visible());
    }

    // A hover redraws its marks on their own layer, not the curves under
    // them; the painted chart still shows the marks. Back from a wheel's
    // logarithmic scale the curves change, and the whole chart is redrawn.
    void hoverRedrawsOnlyItsMarks()
    {
        Plot plot;
        plot.setMainGraphData({T + 100, T + 200, T + 300}, {10, 20, 30});
        prepare(plot);
        plot.setXAxisMinMaxRange(T, T + 400);
        // beforeReplot comes with a full replot and not with the redraw of a single layer. The spy
        // is created after the set-up, so the count belongs to the hovers alone.
        QSignalSpy replots(&plot, &QCustomPlot::beforeReplot);

        plot.hover(T + 210, 12);
        QVERIFY(plot.tracer(0)->visible());
        QCOMPARE(replots.count(), 0);
        // The data point where the main tracer sits. Its fill must be seen here in the grabbed
        // image now and be gone again after the cursor has left.
        const QPoint marked = plot.pixelOf(T + 200, 20);
        QImage shot = plot.grab().toImage();
        QVERIFY2(near(pixel(shot, marked), QColor(QStringLiteral("#0E3463")), 12),
                 qPrintable(pixel(shot, marked).name()));

        plot.hoverPixel(QPoint(plot.axisRect()->left() - 10, plot.axisRect()->center().y()));
        QVERIFY(!plot.tracer(0)->visible());
        QCOMPARE(replots.count(), 0);
        shot = plot.grab().toImage();
        QVERIFY(!near(pixel(shot, marked), QColor(QStringLiteral("#0E3463")), 12));

        // Sets by hand the scale that a wheel turn leaves behind, without changing the range by a
        // zoom.
        plot.xAxis->setScaleType(QCPAxis::stLogarithmic);
        plot.hover(T + 210, 12);
        QCOMPARE(plot.xAxis->scaleType(), QCPAxis::stLinear);
        QCOMPARE(replots.count(), 1);
    }

    // More points in view than the curve has pixels: the plot samples them
    // into column spans, drawn as separate segments; a sparse curve stays one
    // polyline with its joins.
    void denseCurveDrawnBySegments_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("segments");
        QTest::newRow("sparse") << 100 << false;
        // 100000 points on fewer than 600 px make more than 160 for each pixel column, while 100
        // points leave several pixels between neighbours.
        QTest::newRow("dense") << 100000 << true;
    }
    void denseCurveDrawnBySegments()
    {
        QFETCH(int, points);
        QFETCH(bool, segments);
        Plot plot;
        plot.resize(600, 400);
        QVector<double> keys;
        QVector<double> values;
        for (int i = 0; i < points; ++i) {
            keys << T + i;
            // A scattered but repeatable pattern, 0, 919, 838, 757 and so on, so neighbours differ
            // widely and a column covers a tall span. The largest product, 99999 * 7919, stays
            // below 800 million and fits an int.
            values << (i * 7919) % 1000;
        }
        plot.setMainGraphData(keys, values);
        plot.setXAxisMinMaxRange(T, T + points);
        // Draws the graph into a fresh device and counts the strokes. &GraphAccess::draw names the
        // protected member through the derived struct, but its type is still a member pointer of
        // QCPGraph, so it can be applied to a plain graph without a cast.
        const auto strokes = [&plot] {
            // Declared before the painter, so that the painter is destroyed first; it must not
            // outlive the device it paints on.
            RecordingDevice device;
            QCPPainter painter(&device);
            (plot.graph(0)->*(&GraphAccess::draw))(&painter);
            return device.engine.polygons.size();
        };
        if (segments)
            QVERIFY2(strokes() > 1000, qPrintable(QString::number(strokes())));
        else
            QCOMPARE(strokes(), 1);
        // Zoomed in far enough, the dense curve is a polyline again.
        plot.xAxis->setRange(T, T + 50);
        plot.replot();
        QCOMPARE(strokes(), 1);
    }

    // Times that are no times are left out (sorting NaN keys breaks the
    // sort); an infinite count is a gap, as NaN is. Extreme numbers draw and
    // hover without harm.
    void extremeData()
    {
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        Plot plot;
        plot.setMainGraphData({nan, T + 10, inf, T, -inf, T + 20, T + 30},
                              {1, 2, 3, inf, 5, -inf, 1e308});
        prepare(plot);
        QCPGraph* main = plot.graph(0);
        // Of seven keys NaN and the two infinities are dropped, which leaves T, T+10, T+20 and
        // T+30 in order. Values move with their keys, so the infinite one given for T comes first,
        // as NaN.
        QCOMPARE(main->data()->size(), 4);
        QCOMPARE(main->data()->constBegin()->key, T);
        QVERIFY(std::isnan(main->data()->constBegin()->value));
        QCOMPARE((main->data()->constBegin() + 1)->value, 2.0);
        QVERIFY(std::isnan((main->data()->constBegin() + 2)->value));
        plot.setXAxisMinMaxRange(T - 10, T + 40);
        QVERIFY(!plot.toPixmap(300, 200).isNull());
        plot.hover(T + 11, 0);

        // Enough of them for the sort to partition.
        QVector<double> keys;
        QVector<double> values;
        for (int i = 0; i < 300; ++i) {
            // Every third key is NaN, 100 of the 300, and the others fall from T + 299 to T + 1,
            // so the sort has the whole order to reverse.
            keys << (i % 3 ? T + 300 - i : nan);
            values << i;
        }
        plot.setMainGraphData(keys, values);
        QCOMPARE(plot.graph(0)->data()->size(), 200);
        QCOMPARE(plot.graph(0)->data()->constBegin()->key, T + 1);

        // The largest quint64 is no sensible time, but as a double it is finite, so unlike NaN it
        // is kept and both points remain.
        plot.setBackupGraphData(QVector<QPair<quint64, int>>{{std::numeric_limits<quint64>::max(), INT_MIN},
                                                             {0, INT_MAX}});
        QCOMPARE(plot.graph(1)->data()->size(), 2);
        plot.setXAxisMinMaxRange(-1e300, 1e300);
        QVERIFY(!plot.toPixmap(300, 200).isNull());
        plot.hoverPixel(plot.axisRect()->center());
        // A position far outside the widget. Nothing is compared after these two moves; getting
        // through them is the test.
        plot.hoverPixel(QPoint(INT_MAX, INT_MIN));
    }

    void hoverReach_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("found");
        QTest::newRow("1500 s before") << 1500.0 << true;
        // 1500 s is the farthest a point may lie from the cursor and still be found, so one second
        // more finds nothing.
        QTest::newRow("1501 s before") << 1501.0 << false;
    }
    // Places the data relative to the cursor's key, because a cursor placed relative to the data
    // would be rounded to a pixel and blur the limit.
    void hoverReach()
    {
        QFETCH(double, offset);
        QFETCH(bool, found);
        Plot plot;
        plot.setMainGraphData({T, T + 100}, {10, 20});
        prepare(plot);
        // One second per pixel, so that the cursor's key is a whole number.
        const double lower = T - 3000;
        // The range is as many seconds long as the axis rect is pixels wide, so 200 px in from the
        // left the key is lower + 200 = T - 2800.
        plot.setXAxisMinMaxRange(lower, lower + plot.axisRect()->width());
        plot.replot();
        const int px = plot.axisRect()->left() + 200;
        const double x = plot.xAxis->pixelToCoord(px);
        // Fails if a pixel no longer falls on a whole second, for instance after a shift in the
        // layout; the step of 1 s between the rows would mean nothing then.
        QCOMPARE(x, std::round(x));
        // With an offset of 1500 the point is at T - 1300, beyond the right edge, as fewer than
        // 600 s are in view. It has to be found all the same, so the search is not limited to
        // visible points.
        plot.setMainGraphData({x + offset, x + offset + 100}, {10, 20});
        plot.hoverPixel(QPoint(px, plot.axisRect()->center().y()));
        QCOMPARE(plot.tip()->isVisible(), found);
        QCOMPARE(plot.tracer(0)->visible(), found);
        if (found)
            QCOMPARE(plot.tracer(0)->position->key(), x + offset);
    }

    void helpers()
    {
        Plot plot;
        plot.showToolTips(QStringLiteral("a"), QPoint(10, 10));
        // An empty text is expected to change nothing: the old text stays and the tip is not
        // hidden.
        plot.showToolTips(QString(), QPoint(50, 50));
        QCOMPARE(plot.tip()->text(), QStringLiteral("a"));
        QVERIFY(plot.tip()->isVisible());

        QEvent deactivate(QEvent::WindowDeactivate);
        // The tip is a window of its own, so the plot has to hide it when its own window loses
        // activation.
        QApplication::sendEvent(&plot, &deactivate);
        QVERIFY(!plot.tip()->isVisible());

        // 4 is not a graph type the chart answers to: although a point is passed in, the result is
        // empty and the main tracer stays hidden.
        const auto result = plot.displayTracer(Plot::QCPGraphType(4), {{T, 1.0}});
        QVERIFY(result.first.isEmpty());
        QVERIFY(!plot.tracer(0)->visible());

        QCOMPARE(plot.digitBitCount(0), 1);
        // The sign is not counted as a digit.
        QCOMPARE(plot.digitBitCount(-120), 3);
        QCOMPARE(plot.digitBitCount(9), 1);
        // 2147483648 has ten digits. The positive counterpart does not fit an int, so a plain
        // negation would overflow.
        QCOMPARE(plot.digitBitCount(std::numeric_limits<int>::min()), 10);

        // Host clearing graphs and items through the plot API must not leave the chart dangling.
        plot.setMainGraphData({T}, {1});
        plot.clearGraphs();
        plot.clearItems();
        // The graphs and items were deleted by the two calls before, so this one must not use old
        // pointers to them and has to create its graph anew.
        plot.setMainGraphData({T, T + 1}, {1, 2});
        QCOMPARE(plot.graphCount(), 1);
    }

    void toolTipPaint_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<bool>("cornerFilled");
        QTest::newRow("rounded") << 8 << false;
        QTest::newRow("plain") << 0 << true;
    }
    void toolTipPaint()
    {
        QFETCH(int, radius);
        QFETCH(bool, cornerFilled);
        Tessera::ToolTip tip;
        QCOMPARE(tip.contentsMargins(), QMargins(5, 5, 5, 5));
        QPalette palette = tip.palette();
        palette.setColor(QPalette::Window, QColor(200, 0, 0));
        tip.setPalette(palette);
        tip.setRadius(radius);
        tip.setLegendVisible(true);
        tip.resize(80, 60);
        const QImage image = TestSupport::render(&tip);
        QVERIFY(near(pixel(image, QPoint(40, 10)), QColor(200, 0, 0)));
        // With a radius of 8 the centre of the corner pixel is about 10.6 px from the arc's centre
        // at (8, 8), outside the shape, so it must stay transparent; with radius 0 it is filled.
        QCOMPARE(pixel(image, QPoint(0, 0)).alpha() > 200, cornerFilled);
        QVERIFY(near(pixel(image, QPoint(9, 30)), QColor(53, 158, 235), 40));
        QVERIFY(near(pixel(image, QPoint(18, 48)), QColor(54, 240, 151), 40));
    }

    // However small the chart, neighbouring tick labels keep clear of each other.
    void tickLabelsKeepApart_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(240, 150);
        QTest::newRow("narrow") << QSize(320, 160);
        QTest::newRow("medium") << QSize(600, 200);
        QTest::newRow("wide") << QSize(900, 300);
    }
    void tickLabelsKeepApart()
    {
        QFETCH(QSize, size);
        Plot plot;
        QVector<QPair<quint64, int>> data;
        // The loop includes 30, and 30 * 120 s = 3600 s, so the data reaches the end of the x
        // range and the values rise to 1800.
        for (int i = 0; i <= 30; ++i)
            data.append(qMakePair(quint64(T) + quint64(i * 120), i * 60));
        plot.setMainGraphData(data);
        plot.setXAxisMinMaxRange(T, T + 3600);
        plot.resize(size);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.replot();

        // Compares the distance between neighbouring ticks with the largest label of the axis, by
        // width on x and by height on y. With labels centred on their ticks, a distance above that
        // keeps them from touching.
        const auto check = [](QCPAxis* axis, bool horizontal) {
            const QFontMetrics metrics(axis->tickLabelFont());
            const QVector<double> ticks = axis->tickVector();
            const QVector<QString> labels = axis->tickVectorLabels();
            QVector<double> shown;
            int extent = 0;
            for (int i = 0; i < ticks.size(); ++i) {
                // The tick vector may also hold ticks just outside the range; their labels are not
                // in view and must not count.
                if (!axis->range().contains(ticks[i]))
                    continue;
                shown.append(axis->coordToPixel(ticks[i]));
                // An x label has the time and the date on two lines. Each line is measured alone,
                // as the advance of the joined string would be far too wide.
                for (const QString& line : labels.value(i).split(QLatin1Char('\n')))
                    extent = qMax(extent, horizontal ? metrics.horizontalAdvance(line) : metrics.height());
            }
            QVERIFY(!shown.isEmpty());
            // The distance is taken as an absolute value because pixels count downwards while
            // values on the y axis rise.
            for (int i = 1; i < shown.size(); ++i)
                QVERIFY2(qAbs(shown[i] - shown[i - 1]) > extent,
                         qPrintable(QStringLiteral("%1 px apart, labels %2 px").arg(qAbs(shown[i] - shown[i - 1]))
                                        .arg(extent)));
        };
        check(plot.xAxis, true);
        check(plot.yAxis, false);
        // A ticker the host puts in place keeps the count the host gave it.
        QSharedPointer<QCPAxisTicker> own(new QCPAxisTicker);
        own->setTickCount(9);
        plot.yAxis->setTicker(own);
        plot.resize(size + QSize(10, 10));
        // Lets the resize and what it has posted run before the ticker is looked at again.
        QTest::qWait(20);
        QCOMPARE(own->tickCount(), 9);
    }

    // Records how two bars are drawn and compares the texts with the bar shapes. The later parts
    // go on with the same bars, so their order matters.
    void barTexts()
    {
        QCustomPlot plot;
        plot.resize(600, 400);
        // Bars made on a plot's axes belong to that plot, which deletes them, so there is no
        // delete here.
        auto* bars = new Bars(plot.xAxis, plot.yAxis);
        QCOMPARE(bars->textAligment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(bars->spacing(), 5.0);
        QCOMPARE(bars->font().family(), QStringLiteral("Lexend Deca,Microsoft YaHei"));
        QCOMPARE(bars->font().pointSize(), 12);
        QVERIFY(bars->isBarValueShow());
        bars->setData({1, 2}, {1234, 7});
        plot.xAxis->setRange(0, 3);
        plot.yAxis->setRange(0, 2000);
        plot.replot();

        RecordingDevice device;
        {
            // The inner scope ends the painter before the recorded shapes and texts are read.
            QCPPainter painter(&device);
            bars->draw(&painter);
        }
        const auto& engine = device.engine;
        QCOMPARE(engine.polygons.size(), 2);
        QCOMPARE(engine.texts.size(), 2);
        // Matches two significant digits in the general number format: 1234 then needs an
        // exponent, while 7 does not.
        QCOMPARE(engine.texts[0].text, QStringLiteral("1.2e+03"));
        QCOMPARE(engine.texts[1].text, QStringLiteral("7"));
        // Above each bar, 5 px clear of its top and centred over it.
        const QFontMetricsF metrics(bars->font(), &device);
        for (int i = 0; i < 2; ++i) {
            const QRectF bar = engine.polygons[i];
            const QPointF base = engine.texts[i].baseline;
            // Baseline plus descent is the lower edge of the text, which belongs at the bar's top
            // less the spacing of 5. The metrics are made for the recording device, so they use
            // its 96 dpi as the drawing does, not the screen's.
            QVERIFY2(qAbs(base.y() + metrics.descent() - (bar.top() - 5)) <= 1.5,
                     qPrintable(QStringLiteral("%1 %2").arg(base.y()).arg(bar.top())));
            const double width = metrics.horizontalAdvance(engine.texts[i].text);
            QVERIFY(qAbs(base.x() + width / 2 - bar.center().x()) <= 1.5);
        }

        // Bars and spacings that are no numbers are left out and ignored.
        bars->setSpacing(std::numeric_limits<double>::quiet_NaN());
        bars->setSpacing(std::numeric_limits<double>::infinity());
        QCOMPARE(bars->spacing(), 5.0);
        bars->addData(2.5, std::numeric_limits<double>::infinity());
        bars->addData(0.5, std::numeric_limits<double>::quiet_NaN());
        RecordingDevice extreme;
        {
            QCPPainter painter(&extreme);
            bars->draw(&painter);
        }
        // Still two of the four points: an infinite or NaN value adds neither a shape nor a text.
        QCOMPARE(extreme.engine.polygons.size(), 2);
        QCOMPARE(extreme.engine.texts.size(), 2);
        // Replaces all points, and so also removes the two unusable ones before the last check.
        bars->setData({1, 2}, {1234, 7});

        // Takes away the texts alone; both bars must still be drawn.
        bars->setShowBarValue(false);
        RecordingDevice plain;
        {
            QCPPainter painter(&plain);
            bars->draw(&painter);
        }
        QCOMPARE(plain.engine.polygons.size(), 2);
        QVERIFY(plain.engine.texts.isEmpty());
    }
};

TESSERA_TEST_MAIN(TestErrorBitChart)
#include "tst_errorbitchart.moc"
