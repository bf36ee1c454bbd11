// The error-bit chart against a bare QCustomPlot with its default pen, both
// on the same million noisy points (one second apart, random counts) and
// the same size: a full replot, and one hover move with the tool tip shown
// (measured against the bare plot's replot, since a hover should cost far
// less than redrawing the curve).
//
//   bench_chart [--rounds N] [--filter TEXT]   (QT_QPA_PLATFORM=offscreen works)

#include "benchcore.h"

#include <tessera/widgets/errorbitplot.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRandomGenerator>

#include <memory>

namespace {

constexpr int kPoints = 1000000;
constexpr double kStart = 1700000000.0;
const QSize kSize(800, 400);

struct Data {
    QVector<double> keys;
    QVector<double> values;
    double largest = 0;
};

const Data& noisyData()
{
    static const Data data = [] {
        Data d;
        d.keys.reserve(kPoints);
        d.values.reserve(kPoints);
        QRandomGenerator random(20240611);
        for (int i = 0; i < kPoints; ++i) {
            d.keys.append(kStart + i);
            const double v = random.bounded(100000);
            d.values.append(v);
            d.largest = std::max(d.largest, v);
        }
        return d;
    }();
    return data;
}

// The stock peer: one graph with QCustomPlot's defaults on the same ranges.
std::unique_ptr<QCustomPlot> barePlot()
{
    const Data& d = noisyData();
    auto plot = std::make_unique<QCustomPlot>();
    plot->resize(kSize);
    plot->addGraph();
    plot->graph(0)->setData(d.keys, d.values, true);
    plot->xAxis->setRange(d.keys.first(), d.keys.last());
    plot->yAxis->setRange(0, 1.1 * d.largest);
    plot->show();
    plot->replot();
    QApplication::processEvents();
    return plot;
}

std::unique_ptr<Tessera::ErrorBitPlot> chart()
{
    const Data& d = noisyData();
    auto plot = std::make_unique<Tessera::ErrorBitPlot>();
    plot->resize(kSize);
    plot->setMainGraphData(d.keys, d.values);
    plot->setXAxisMinMaxRange(d.keys.first(), d.keys.last());
    plot->show();
    plot->replot();
    QApplication::processEvents();
    return plot;
}

void move(QWidget* widget, const QPoint& pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

int main(int argc, char** argv)
{
    bench::defaultToOffscreen();
    QApplication app(argc, argv);
    bench::parseArguments(app.arguments());
    noisyData();

    std::unique_ptr<QCustomPlot> bare = barePlot();
    std::unique_ptr<Tessera::ErrorBitPlot> plot = chart();
    const auto bareReplot = [&bare] {
        bare->replot(QCustomPlot::rpImmediateRefresh);
        QApplication::processEvents();
    };

    bench::compare("chart replot, 1,000,000 noisy points", bareReplot, [&plot] {
        plot->replot(QCustomPlot::rpImmediateRefresh);
        QApplication::processEvents();
    });

    // What the chart's pen costs by itself: the bare plot again, with the
    // 2-px antialiased solid pen drawn segment by segment.
    std::unique_ptr<QCustomPlot> widePen = barePlot();
    widePen->graph(0)->setPen(QPen(QBrush(QColor(4, 135, 255)), 2, Qt::SolidLine));
    widePen->setPlottingHint(QCP::phFastPolylines, true);
    bench::compare("chart replot, a bare plot with the chart's 2-px pen only, 1,000,000 noisy points", bareReplot,
                   [&widePen] {
                       widePen->replot(QCustomPlot::rpImmediateRefresh);
                       QApplication::processEvents();
                   });
    widePen.reset();

    // The first move shows the tool tip; the measured one moves it along the
    // curve, the way a user's pointer does, and lets the plot paint.
    const QRect area = plot->axisRect()->rect();
    const QPoint a(area.left() + area.width() / 3, area.center().y());
    const QPoint b(area.left() + area.width() / 2, area.center().y());
    bool atA = false;
    move(plot.get(), a);
    QApplication::processEvents();
    bench::compare("chart hover move with tool tip, 1,000,000 noisy points (vs a bare replot)", bareReplot,
                   [&plot, &atA, a, b] {
                       atA = !atA;
                       move(plot.get(), atA ? b : a);
                       QApplication::processEvents();
                   });
    return 0;
}
