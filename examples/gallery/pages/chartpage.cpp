/*
 * Builds a demo page for error curves, their tooltip and a bar chart, fed with computed or fixed
 * data, so no device or live source is needed. errorCurve produces a series from a formula, and
 * createChartPage passes it to the ErrorBitPlot widgets, where the order of the setter calls
 * matters. barsChart sets up one QCustomPlot and runs once for each of three key axis positions.
 * The widgets end up under the page in Qt's parent tree, so deleting the page frees them.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QVBoxLayout>
#include <QLabel>

#include <cmath>

namespace {

// A fixed day so the page looks the same on every run.
const quint64 kStart = 1700000000;

// Yields pairs of time and running total, with the times step apart. The absolute sine keeps the
// increments at zero or more for a positive slope, so the total never falls, and offset shifts the
// phase so that two curves differ. With slope 40 and offset 0 the increments start 0, 14, 26,
// which gives the totals 0, 14, 40.
QVector<QPair<quint64, int>> errorCurve(int points, int step, double slope, int offset)
{
    QVector<QPair<quint64, int>> data;
    int total = 0;
    for (int i = 0; i < points; ++i) {
        total += int(std::fabs(std::sin(i * 0.37 + offset)) * slope);
        data.append(qMakePair(kStart + quint64(i * step), total));
    }
    return data;
}


// A host's own bar chart in the chart's look, with the value-text bars.
QCustomPlot* barsChart(QCPAxis::AxisType keyAxisType, bool showValues, QWidget* parent)
{
    auto* plot = new QCustomPlot(parent);
    plot->setBackground(QBrush(QColor(59, 59, 69)));
    plot->setMinimumSize(200, 150);
    // Keys along the bottom or top leave the left axis for the values; keys at the left leave the
    // bottom axis.
    const bool horizontalKeys = keyAxisType == QCPAxis::atBottom || keyAxisType == QCPAxis::atTop;
    QCPAxis* keyAxis = plot->axisRect()->axis(keyAxisType);
    QCPAxis* valueAxis = horizontalKeys ? plot->yAxis : plot->xAxis;
    // QCustomPlot hides its top axis by default, so a chart keyed there would show no keys without
    // this.
    keyAxis->setVisible(true);
    QFont font;
    font.setPixelSize(11);
    for (QCPAxis* axis : {keyAxis, valueAxis}) {
        axis->setTickLabelFont(font);
        axis->setTickLabelColor(QColor(255, 255, 255, 200));
        axis->setBasePen(QPen(QColor(255, 255, 255, 200)));
        axis->setTickPen(QPen(QColor(255, 255, 255, 200)));
        axis->setSubTickPen(QPen(QColor(255, 255, 255, 200)));
        axis->grid()->setPen(QPen(QColor(80, 80, 85), 1, Qt::DotLine));
        axis->ticker()->setTickCount(4);
    }
    // With the keys at the top the bottom axis has no part in the chart, and it was not styled in
    // the loop above.
    if (keyAxisType == QCPAxis::atTop)
        plot->xAxis->setVisible(false);
    auto* bars = new Tessera::QTextCPBars(keyAxis, valueAxis);
    bars->setPen(QPen(QColor(4, 135, 255), 1));
    bars->setBrush(QColor(4, 135, 255, 120));
    bars->setWidth(0.6);
    bars->setShowBarValue(showValues);
    QFont valueFont = bars->font();
    valueFont.setPixelSize(12);
    bars->setFont(valueFont);
    bars->setData({1, 2, 3, 4}, {7, 42, 1234, 315});
    // Bars 0.6 wide around the keys 1 to 4 cover 0.7 to 4.3, which leaves 0.4 free at either end.
    keyAxis->setRange(0.3, 4.7);
    // Room beyond the longest bar for its value text.
    valueAxis->setRange(0, 2000);
    // Reversing puts zero at the top, so the bars hang from the key axis instead of growing
    // towards it from the far side.
    if (keyAxisType == QCPAxis::atTop)
        valueAxis->setRangeReversed(true);
    return plot;
}

QWidget* createChartPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(6);
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);

    grid->addWidget(Gallery::wrappedNote(QStringLiteral("ErrorBitPlot: accumulated bit errors of the main and the backup loop. "
                                           "Drag and wheel-zoom the time axis within the data's span; hover a "
                                           "curve for its tracer and tooltip.")),
                    0, 0, 1, 3);
    auto* chart = new Tessera::ErrorBitPlot(page);
    chart->setMinimumSize(300, 180);
    chart->setMainGraphData(errorCurve(60, 120, 40, 0));
    chart->setBackupGraphData(errorCurve(45, 150, 30, 2));
    // The y range follows the latest data, so the taller main curve goes last.
    chart->setMainGraphData(errorCurve(60, 120, 40, 0));
    // Measured from kStart, the main curve ends at 59 * 120 = 7080 and the backup curve at 44 *
    // 150 = 6600, so a range from -600 to 7800 holds both with a margin.
    chart->setXAxisMinMaxRange(double(kStart) - 600, double(kStart) + 60 * 120 + 600);
    grid->addWidget(chart, 1, 0, 1, 3);

    grid->addWidget(Gallery::wrappedNote(QStringLiteral("A single point: a marker")), 2, 0, Qt::AlignBottom);
    grid->addWidget(Gallery::wrappedNote(QStringLiteral("The backup loop alone")), 2, 1, Qt::AlignBottom);
    auto* single = new Tessera::ErrorBitPlot(page);
    single->setMinimumSize(200, 150);
    single->setMainGraphData(QVector<QPair<quint64, int>>{{kStart + 1800, 57}});
    // The point at 1800 lands in the middle of this range of 3600.
    single->setXAxisMinMaxRange(double(kStart), double(kStart) + 3600);
    grid->addWidget(single, 3, 0);

    auto* backupOnly = new Tessera::ErrorBitPlot(page);
    backupOnly->setMinimumSize(200, 150);
    backupOnly->setBackupGraphData(errorCurve(30, 120, 80, 1));
    backupOnly->setXAxisMinMaxRange(double(kStart), double(kStart) + 30 * 120);
    grid->addWidget(backupOnly, 3, 1);

    // The tooltip window embedded as a plain child, so that the screenshot shows it.
    grid->addWidget(Gallery::wrappedNote(QStringLiteral("ToolTip: radius 8, 0, legend")), 2, 2, Qt::AlignBottom);
    auto* tips = new QWidget(page);
    auto* tipsLayout = new QVBoxLayout(tips);
    tipsLayout->setContentsMargins(0, 0, 0, 0);
    tipsLayout->setSpacing(6);
    // Tips stack in the order of the calls, and the parent is the small container, not the page,
    // so that all three share one grid cell.
    const auto makeTip = [tips, tipsLayout](int radius, bool legend, const QString& text) {
        auto* tip = new Tessera::ToolTip(tips);
        tip->setWindowFlags(Qt::Widget);
        tip->setAttribute(Qt::WA_TranslucentBackground);
        QPalette palette = tip->palette();
        palette.setBrush(QPalette::Window, QColor(18, 18, 18, 160));
        palette.setBrush(QPalette::WindowText, QColor(255, 255, 255, 200));
        tip->setPalette(palette);
        // Lines 18 px apart, so that the legend marks stand beside the
        // second and the third line.
        QFont font = tip->font();
        font.setPixelSize(13);
        tip->setFont(font);
        tip->setRadius(radius);
        tip->setLegendVisible(legend);
        // The indent keeps the text clear of the legend marks at its left.
        if (legend)
            tip->setIndent(18);
        tip->setText(text);
        // Maximum stops a tip from growing past its size hint, so it stays as wide as its text
        // needs instead of filling the column.
        tip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        tipsLayout->addWidget(tip);
    };
    makeTip(8, false, QStringLiteral("22:15:00  主回路: 10"));
    makeTip(0, false, QStringLiteral("22:16:40  累计误码: 20"));
    makeTip(8, true, QStringLiteral("22:17:30\n主回路: 120\n备回路: 95"));
    tipsLayout->addStretch();
    grid->addWidget(tips, 3, 2);

    grid->addWidget(Gallery::wrappedNote(QStringLiteral("QTextCPBars: the value beyond each bar; key axis at the bottom, left "
                                           "and top")),
                    4, 0, 1, 3);
    grid->addWidget(barsChart(QCPAxis::atBottom, true, page), 5, 0);
    grid->addWidget(barsChart(QCPAxis::atLeft, true, page), 5, 1);
    grid->addWidget(barsChart(QCPAxis::atTop, true, page), 5, 2);
    // No other row has a stretch, so spare height goes to the large chart.
    grid->setRowStretch(1, 1);
    return page;
}

} // namespace

// The empty last argument takes the place of a function that saves extra screenshots.
GALLERY_PAGE(420, QStringLiteral("chart"), QStringLiteral("Chart"), createChartPage, {});
