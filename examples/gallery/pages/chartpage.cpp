#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QVBoxLayout>
#include <QLabel>

#include <cmath>

namespace {

// A fixed day so the page looks the same on every run.
const quint64 kStart = 1700000000;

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

QCustomPlot* barsChart(bool horizontalKeys, QWidget* parent)
{
    auto* plot = new QCustomPlot(parent);
    plot->setBackground(QBrush(QColor(59, 59, 69)));
    plot->setMinimumSize(300, 140);
    QCPAxis* keyAxis = horizontalKeys ? plot->xAxis : plot->yAxis;
    QCPAxis* valueAxis = horizontalKeys ? plot->yAxis : plot->xAxis;
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setTickLabelColor(QColor(255, 255, 255, 200));
        axis->setBasePen(QPen(QColor(255, 255, 255, 200)));
        axis->setTickPen(QPen(QColor(255, 255, 255, 200)));
    }
    auto* bars = new Tessera::QTextCPBars(keyAxis, valueAxis);
    bars->setPen(QPen(QColor(4, 135, 255), 1));
    bars->setBrush(QColor(4, 135, 255, 120));
    bars->setWidth(0.6);
    bars->setData({1, 2, 3, 4}, {7, 42, 1234, 315});
    keyAxis->setRange(0, 5);
    valueAxis->setRange(0, 1600);
    return plot;
}

QWidget* createChartPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    grid->addWidget(new QLabel(QStringLiteral("ErrorBitPlot: main and backup loops (drag and wheel-zoom the x "
                                              "axis within the data's time span; hover the curves)")),
                    0, 0, 1, 3);
    auto* chart = new Tessera::ErrorBitPlot(page);
    chart->setMinimumSize(600, 170);
    chart->setMainGraphData(errorCurve(60, 120, 40, 0));
    chart->setBackupGraphData(errorCurve(45, 150, 30, 2));
    // The y range follows the latest data, so the taller main curve goes last.
    chart->setMainGraphData(errorCurve(60, 120, 40, 0));
    chart->setXAxisMinMaxRange(double(kStart) - 600, double(kStart) + 60 * 120 + 600);
    grid->addWidget(chart, 1, 0, 1, 3);

    grid->addWidget(new QLabel(QStringLiteral("A single point shows as a marker")), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("The backup loop alone")), 2, 1);
    auto* single = new Tessera::ErrorBitPlot(page);
    single->setMinimumSize(300, 140);
    single->setMainGraphData(QVector<QPair<quint64, int>>{{kStart + 1800, 57}});
    single->setXAxisMinMaxRange(double(kStart), double(kStart) + 3600);
    grid->addWidget(single, 3, 0);

    auto* backupOnly = new Tessera::ErrorBitPlot(page);
    backupOnly->setMinimumSize(300, 140);
    backupOnly->setBackupGraphData(errorCurve(30, 120, 80, 1));
    backupOnly->setXAxisMinMaxRange(double(kStart), double(kStart) + 30 * 120);
    grid->addWidget(backupOnly, 3, 1);

    // The tooltip window embedded as a plain child, so that the screenshot shows it.
    grid->addWidget(new QLabel(QStringLiteral("ToolTip: radius 8, radius 0, legend")), 2, 2);
    auto* tips = new QWidget(page);
    auto* tipsLayout = new QVBoxLayout(tips);
    tipsLayout->setContentsMargins(0, 0, 0, 0);
    const auto makeTip = [tips, tipsLayout](int radius, bool legend, const QString& text) {
        auto* tip = new Tessera::ToolTip(tips);
        tip->setWindowFlags(Qt::Widget);
        tip->setAttribute(Qt::WA_TranslucentBackground);
        QPalette palette = tip->palette();
        palette.setBrush(QPalette::Window, QColor(18, 18, 18, 160));
        palette.setBrush(QPalette::WindowText, QColor(255, 255, 255, 200));
        tip->setPalette(palette);
        tip->setRadius(radius);
        tip->setLegendVisible(legend);
        if (legend)
            tip->setIndent(18);
        tip->setText(text);
        tipsLayout->addWidget(tip);
    };
    makeTip(8, false, QStringLiteral("22:15:00  主回路: 10"));
    makeTip(0, false, QStringLiteral("22:16:40  累计误码: 20"));
    makeTip(8, true, QStringLiteral("22:17:30\n主回路: 120\n备回路: 95"));
    tipsLayout->addStretch();
    grid->addWidget(tips, 3, 2, 3, 1);

    grid->addWidget(new QLabel(QStringLiteral("QTextCPBars: key axis at the bottom, and at the left")), 4, 0, 1, 2);
    grid->addWidget(barsChart(true, page), 5, 0);
    grid->addWidget(barsChart(false, page), 5, 1);
    return page;
}

} // namespace

GALLERY_PAGE(420, QStringLiteral("chart"), QStringLiteral("Chart"), createChartPage, {});
