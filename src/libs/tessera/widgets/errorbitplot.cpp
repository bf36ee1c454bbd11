#include <tessera/widgets/errorbitplot.h>

#include <QDateTime>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor kMainColor(4, 135, 255);
const QColor kMainFill(QStringLiteral("#0E3463"));
const QColor kBackupColor(169, 62, 89);
const QColor kBackupFill(QStringLiteral("#280E14"));
// How far (in seconds) before the first or after the last point a hover
// still picks a point of that graph.
const double kHoverReach = 1500.0;

// QCPAxis has no notion of a permitted range. This child of the axis corrects
// every new range (set by code, by a drag or by a wheel zoom) back into
// [min, max]: a range wider than the bound becomes the bound, a narrower one is
// shifted inside it with its size kept.
class AxisRangeBound : public QObject
{
public:
    explicit AxisRangeBound(QCPAxis* axis)
        : QObject(axis)
        , m_axis(axis)
    {
        setObjectName(QStringLiteral("tessera_axisRangeBound"));
        connect(axis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), this,
                [this](const QCPRange&) { apply(); });
    }

    void setBounds(double min, double max)
    {
        m_min = min;
        m_max = max;
        apply();
    }

    void apply()
    {
        // Setting the corrected range emits rangeChanged again; the log-scale
        // sanitising of the axis could otherwise bounce between two ranges.
        if (m_busy || !m_axis)
            return;
        const QCPRange current = m_axis->range();
        double lower = current.lower;
        double upper = current.upper;
        const double size = upper - lower;
        if (size >= m_max - m_min) {
            lower = m_min;
            upper = m_max;
        } else if (lower < m_min) {
            lower = m_min;
            upper = m_min + size;
        } else if (upper > m_max) {
            upper = m_max;
            lower = m_max - size;
        }
        if (lower == current.lower && upper == current.upper)
            return;
        m_busy = true;
        m_axis->setRange(lower, upper);
        m_busy = false;
    }

private:
    QCPAxis* m_axis; // our parent, so it outlives us
    double m_min = -std::numeric_limits<double>::max();
    double m_max = std::numeric_limits<double>::max();
    bool m_busy = false;
};

void setMinMaxRange(QCPAxis* axis, double min, double max)
{
    if (!axis || !std::isfinite(min) || !std::isfinite(max))
        return;
    if (min > max)
        std::swap(min, max);
    AxisRangeBound* bound = nullptr;
    for (QObject* child : axis->children()) {
        if ((bound = dynamic_cast<AxisRangeBound*>(child)))
            break;
    }
    if (!bound)
        bound = new AxisRangeBound(axis);
    bound->setBounds(min, max);
}

// The chart's own tickers. Their tick counts follow the room of the axes
// (fitTickCounts); a ticker a host puts in their place keeps its own count.
class RoomyDateTimeTicker : public QCPAxisTickerDateTime
{
};

class RoomyTicker : public QCPAxisTicker
{
};

// Tick labels closer together than their own size run into each other in a
// small chart: each axis asks for as many ticks as its labels have room for.
// The room is the chart's size less the layout margins and the other axis's
// labels. The readability steps may come out up to about half again as dense
// as asked: a time label is given twice its width, a count label one and a
// half times its height.
void fitTickCounts(QCustomPlot* plot, const QSize& size)
{
    constexpr int kMaxTicks = 5; // the plotting library's own default
    const QFontMetrics xMetrics(plot->xAxis->tickLabelFont());
    const QFontMetrics yMetrics(plot->yAxis->tickLabelFont());
    const QMargins margins = plot->plotLayout()->margins();
    if (auto ticker = plot->xAxis->ticker().dynamicCast<RoomyDateTimeTicker>()) {
        const int label = qMax(xMetrics.horizontalAdvance(QStringLiteral("88:88:88")),
                               xMetrics.horizontalAdvance(QStringLiteral("8888-88-88")));
        const int room = size.width() - margins.left() - margins.right()
            - yMetrics.horizontalAdvance(QStringLiteral("88888")) - 10;
        ticker->setTickCount(qBound(1, room / qMax(1, 2 * label), kMaxTicks));
    }
    if (auto ticker = plot->yAxis->ticker().dynamicCast<RoomyTicker>()) {
        const int label = yMetrics.height();
        const int room = size.height() - margins.top() - margins.bottom() - 2 * xMetrics.height() - 10;
        ticker->setTickCount(qBound(1, room / qMax(1, 3 * label / 2), kMaxTicks));
    }
}

// A loop's curve. A curve with more points in view than twice its pixels is
// sampled by the plot into a zig-zag of column spans; stroked as one
// polyline with the 2-px antialiased pen, that path costs a hundred times a
// plain line. Drawn as separate segments in one call, as the plot's own
// fast line method draws them, it costs a fraction and looks the same but
// for the spans' tips, where the pen's square cap stands in for the join. A
// sparser curve stays one polyline, whose joins are seen, and exports keep
// the plot's own drawing.
class SampledGraph : public QCPGraph
{
public:
    using QCPGraph::QCPGraph;

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override
    {
        if (!isDense() || painter->modes().testFlag(QCPPainter::pmVectorized)
            || painter->modes().testFlag(QCPPainter::pmNoCaching) || painter->pen().style() != Qt::SolidLine) {
            QCPGraph::drawLinePlot(painter, lines);
            return;
        }
        if (painter->pen().color().alpha() == 0)
            return;
        applyDefaultAntialiasingHint(painter);
        if (qFuzzyCompare(painter->pen().widthF(), 1.0)) {
            QPen pen = painter->pen();
            pen.setWidth(0);
            painter->setPen(pen);
        }
        // A point that is no number (a gap) or off any scale ends the segments
        // that touch it.
        const auto usable = [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
        if (painter->antialiasing()) {
            QVector<QLineF> segments;
            segments.reserve(lines.size());
            for (int i = 1; i < lines.size(); ++i) {
                if (usable(lines.at(i - 1)) && usable(lines.at(i)))
                    segments.append(QLineF(lines.at(i - 1), lines.at(i)));
            }
            painter->QPainter::drawLines(segments);
        } else {
            // As the plot's painter draws a single line without antialiasing.
            QVector<QLine> segments;
            segments.reserve(lines.size());
            for (int i = 1; i < lines.size(); ++i) {
                if (usable(lines.at(i - 1)) && usable(lines.at(i)))
                    segments.append(QLineF(lines.at(i - 1), lines.at(i)).toLine());
            }
            painter->QPainter::drawLines(segments);
        }
    }

private:
    bool isDense() const
    {
        const QCPAxis* keys = keyAxis();
        if (!keys || !keys->axisRect() || mDataContainer->isEmpty())
            return false;
        const QRect rect = keys->axisRect()->rect();
        const int pixels = qMax(1, keys->orientation() == Qt::Horizontal ? rect.width() : rect.height());
        const QCPRange range = keys->range();
        const double shown = double(mDataContainer->findEnd(range.upper, true)
                                    - mDataContainer->findBegin(range.lower, true));
        return shown > 2.0 * pixels;
    }
};

QString timeText(double key)
{
    // Keys are whole seconds; anything outside what a date can hold shows as the epoch.
    const double seconds = std::trunc(key);
    const qint64 secs = (std::isfinite(seconds) && std::fabs(seconds) < 1e15) ? qint64(seconds) : 0;
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

namespace Tessera {

// ---------------------------------------------------------------- ToolTip

ToolTip::ToolTip(QWidget* parent)
    : QLabel(parent)
{
    setContentsMargins(5, 5, 5, 5);
    setWindowFlags(windowFlags() | Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

ToolTip::~ToolTip() = default;

void ToolTip::setRadius(int radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    update();
}

void ToolTip::setLegendVisible(bool visible)
{
    if (m_legendVisible == visible)
        return;
    m_legendVisible = visible;
    update();
}

void ToolTip::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(palette().color(QPalette::Window)));
        if (m_radius < 1)
            painter.drawRect(rect());
        else
            painter.drawRoundedRect(rect(), m_radius, m_radius, Qt::AbsoluteSize);

        if (m_legendVisible) {
            const auto mark = [&painter](int y, const QColor& color) {
                painter.setPen(QPen(QBrush(color), 2, Qt::SolidLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawLine(8, y, 11, y);
                painter.drawArc(QRect(11, y - 3, 6, 6), 0, 360 * 16);
                painter.drawLine(17, y, 20, y);
            };
            mark(30, QColor(53, 158, 235));
            mark(48, QColor(54, 240, 151));
        }
    }
    QLabel::paintEvent(event);
}

// ----------------------------------------------------------- ErrorBitPlot

ErrorBitPlot::ErrorBitPlot(QWidget* parent)
    : QCustomPlot(parent)
{
    setBackground(QBrush(QColor(59, 59, 69)));
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    if (QCPAxisRect* rect = axisRect(0)) {
        rect->setRangeDrag(Qt::Horizontal);
        rect->setRangeZoom(Qt::Horizontal);
    }
    plotLayout()->setMargins(QMargins(30, 15, 15, 15));

    initStyleSheet();

    QSharedPointer<QCPAxisTickerDateTime> ticker(new RoomyDateTimeTicker);
    ticker->setDateTimeFormat(QStringLiteral("hh:mm:ss\nyyyy-MM-dd"));
    ticker->setTickStepStrategy(QCPAxisTicker::tssReadability);
    xAxis->setTicker(ticker);
    QSharedPointer<QCPAxisTicker> valueTicker(new RoomyTicker);
    valueTicker->setTickStepStrategy(yAxis->ticker()->tickStepStrategy());
    yAxis->setTicker(valueTicker);

    m_straightLine = new QCPItemStraightLine(this);
    m_straightLine->setLayer(QStringLiteral("overlay"));
    m_straightLine->setPen(QPen(QBrush(Qt::gray), 1, Qt::DashLine));
    m_straightLine->setClipToAxisRect(true);
    m_straightLine->point1->setCoords(0, 0);
    m_straightLine->point2->setCoords(0, 0);
    // Until a hover places it, the line has no position worth showing.
    m_straightLine->setVisible(false);

    const auto makeTracer = [this](const QColor& color, const QColor& fill) {
        auto* tracer = new QCPItemTracer(this);
        tracer->setLayer(QStringLiteral("overlay"));
        tracer->setPen(QPen(QBrush(color), 2, Qt::SolidLine));
        tracer->setBrush(QBrush(fill));
        tracer->setStyle(QCPItemTracer::tsCircle);
        tracer->setSize(10);
        tracer->setVisible(false);
        return tracer;
    };
    m_mainTracer = makeTracer(kMainColor, kMainFill);
    m_backupTracer = makeTracer(kBackupColor, kBackupFill);

    initToolTip();

    connect(xAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), this, &ErrorBitPlot::xAxisChanged);

    // The hover marks have a paint buffer of their own, so that a hover
    // redraws them alone and not the curves under them (which may hold a
    // million points).
    if (QCPLayer* overlay = layer(QStringLiteral("overlay")))
        overlay->setMode(QCPLayer::lmBuffered);
}

ErrorBitPlot::~ErrorBitPlot() = default;

void ErrorBitPlot::initStyleSheet()
{
    for (QCPAxis* axis : {xAxis, yAxis}) {
        QPen gridPen = axis->grid()->pen();
        gridPen.setWidth(2);
        gridPen.setColor(QColor(80, 80, 85));
        gridPen.setDashPattern({3, 2});
        axis->grid()->setPen(gridPen);
    }

    QFont font;
    font.setPixelSize(12);
    font.setFamily(QStringLiteral("Lexend Deca,Microsoft YaHei"));
    xAxis->setTickLabelFont(font);
    font.setWeight(75);
    yAxis->setTickLabelFont(font);

    const QColor text(255, 255, 255, 200);
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->setLabelColor(text);
        axis->setTickLabelColor(text);
        axis->setTickPen(QPen(text));
        axis->setBasePen(QPen(text));
        axis->setSubTickPen(QPen(text));
    }
}

void ErrorBitPlot::initToolTip()
{
    m_toolTip = new ToolTip(this);
    m_toolTip->hide();
    setBackgroundColor(QBrush(QColor(18, 18, 18, 160)));
    setTextColor(QColor(255, 255, 255, 200));
}

void ErrorBitPlot::setMainGraphData(const QVector<QPair<quint64, int>>& data)
{
    QVector<double> keys;
    QVector<double> values;
    keys.reserve(data.size());
    values.reserve(data.size());
    for (const auto& point : data) {
        keys.append(double(point.first));
        values.append(double(point.second));
    }
    setMainGraphData(keys, values);
}

void ErrorBitPlot::setBackupGraphData(const QVector<QPair<quint64, int>>& data)
{
    QVector<double> keys;
    QVector<double> values;
    keys.reserve(data.size());
    values.reserve(data.size());
    for (const auto& point : data) {
        keys.append(double(point.first));
        values.append(double(point.second));
    }
    setBackupGraphData(keys, values);
}

void ErrorBitPlot::setMainGraphData(QVector<double> keys, QVector<double> values)
{
    setGraphData(m_mainGraph, m_mainTracer, kMainColor, kMainFill, tr("累计误码（主回路）"), keys, values);
}

void ErrorBitPlot::setBackupGraphData(QVector<double> keys, QVector<double> values)
{
    setGraphData(m_backupGraph, m_backupTracer, kBackupColor, kBackupFill, tr("累计误码（备回路）"), keys, values);
}

void ErrorBitPlot::setGraphData(QPointer<QCPGraph>& graph, QCPItemTracer* tracer, const QColor& color,
                                const QColor& fill, const QString& name, const QVector<double>& keys,
                                const QVector<double>& values)
{
    if ((keys.isEmpty() || values.isEmpty()) && tracer)
        tracer->setVisible(false);

    if (!graph) {
        if (!xAxis || !yAxis)
            return;
        graph = new SampledGraph(xAxis, yAxis);
        graph->setPen(QPen(QBrush(color), 2, Qt::SolidLine));
        graph->setAntialiased(true);
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setName(name);
    }

    setAxisRectRange(keys, values);
    // A point without a finite time has no place on the axis, and sorting
    // NaN keys breaks the sort's ordering; such points are left out. An
    // infinite count cannot be drawn either and becomes a gap, as NaN is.
    QVector<double> finiteKeys;
    QVector<double> shownValues;
    const int count = qMin(keys.size(), values.size());
    finiteKeys.reserve(count);
    shownValues.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(keys.at(i)))
            continue;
        finiteKeys.append(keys.at(i));
        shownValues.append(std::isinf(values.at(i)) ? std::numeric_limits<double>::quiet_NaN() : values.at(i));
    }
    graph->setData(finiteKeys, shownValues);

    if (finiteKeys.size() == 1) {
        // A lone point draws no line, so it gets a marker to be seen at all.
        QCPScatterStyle style;
        style.setShape(QCPScatterStyle::ssCircle);
        style.setPen(QPen(QBrush(color), 2));
        style.setBrush(QBrush(fill));
        style.setSize(10);
        graph->setScatterStyle(style);
    } else {
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    }

    replot(QCustomPlot::rpRefreshHint);
}

void ErrorBitPlot::setXAxisMinMaxRange(const double& min, const double& max)
{
    setMinMaxRange(xAxis, min, max);
    xAxis->setRange(min, max);
    replot(QCustomPlot::rpRefreshHint);
}

void ErrorBitPlot::setBackgroundColor(const QBrush& brush)
{
    if (!m_toolTip)
        return;
    QPalette palette = m_toolTip->palette();
    palette.setBrush(QPalette::All, QPalette::Window, brush);
    m_toolTip->setPalette(palette);
}

void ErrorBitPlot::setTextColor(const QColor& color)
{
    if (!m_toolTip)
        return;
    QPalette palette = m_toolTip->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(color));
    m_toolTip->setPalette(palette);
}

void ErrorBitPlot::setToolTipFont(const QFont& font)
{
    if (!m_toolTip)
        return;
    m_toolTip->setFont(font);
}

void ErrorBitPlot::setAxisRectRange(const QVector<double>& keys, const QVector<double>& values)
{
    Q_UNUSED(keys)
    bool found = false;
    double largest = 0.0;
    for (double value : values) {
        if (!std::isfinite(value))
            continue;
        largest = found ? std::max(largest, value) : value;
        found = true;
    }
    // Nothing to scale to: the y range stays as it is.
    if (!found)
        return;
    // All zero would give an empty range, which the axis refuses; show 0 .. 1
    // so that the flat line stays on the chart's floor.
    if (largest == 0.0)
        yAxis->setRange(0.0, 1.0);
    else
        yAxis->setRange(0.0, 1.1 * largest);
}

void ErrorBitPlot::showToolTips(const QString& text, const QPoint& globalPos)
{
    if (text.isEmpty() || !m_toolTip)
        return;
    m_toolTip->setText(text);
    m_toolTip->adjustSize();
    m_toolTip->move(globalPos);
    m_toolTip->show();
}

QPair<QStringList, double> ErrorBitPlot::displayTracer(const QCPGraphType& type,
                                                       const QList<QPair<double, double>>& points)
{
    const auto count = [](const QPair<double, double>& p) { return p.second; };
    const auto showAt = [](QCPItemTracer* tracer, const QPair<double, double>& p) {
        if (!tracer)
            return;
        tracer->position->setCoords(p.first, p.second);
        tracer->setVisible(true);
    };
    const auto hide = [](QCPItemTracer* tracer) {
        if (tracer)
            tracer->setVisible(false);
    };

    QStringList lines;
    switch (type) {
    case OneGraph:
        if (points.size() < 1)
            break;
        showAt(m_mainTracer, points[0]);
        hide(m_backupTracer);
        lines << timeText(points[0].first) << tr("累计误码: %1").arg(count(points[0]));
        return qMakePair(lines, points[0].first);
    case FirstNearer:
        if (points.size() < 2)
            break;
        showAt(m_mainTracer, points[0]);
        hide(m_backupTracer);
        lines << timeText(points[0].first) << tr("主回路: %1").arg(count(points[0]));
        return qMakePair(lines, points[0].first);
    case SecondNearer:
        if (points.size() < 2)
            break;
        hide(m_mainTracer);
        showAt(m_backupTracer, points[1]);
        lines << timeText(points[1].first) << tr("备回路: %1").arg(count(points[1]));
        return qMakePair(lines, points[1].first);
    case EqualDistance:
        if (points.size() < 2)
            break;
        showAt(m_mainTracer, points[0]);
        showAt(m_backupTracer, points[1]);
        lines << timeText(points[0].first) << tr("主回路: %1").arg(count(points[0]))
              << tr("备回路: %1").arg(count(points[1]));
        return qMakePair(lines, points[0].first);
    default:
        break;
    }
    // Unknown kinds, or too few points for the kind: nothing to show, no tracer touched.
    return qMakePair(QStringList(), 0.0);
}

int ErrorBitPlot::digitBitCount(int n)
{
    qint64 rest = qAbs(qint64(n));
    int digits = 1;
    while (rest >= 10) {
        rest /= 10;
        ++digits;
    }
    return digits;
}

void ErrorBitPlot::xAxisChanged(QCPRange range)
{
    Q_UNUSED(range)
}

void ErrorBitPlot::replotHover()
{
    // Only the marks changed: redraw their layer and show it over the
    // buffered rest. The layer falls back to a full replot when the buffers
    // are not ready yet.
    if (QCPLayer* overlay = layer(QStringLiteral("overlay")))
        overlay->replot();
    else
        replot(QCustomPlot::rpRefreshHint);
}

void ErrorBitPlot::hideHover()
{
    bool wasShown = false;
    if (m_toolTip && m_toolTip->isVisible()) {
        m_toolTip->hide();
        wasShown = true;
    }
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(m_mainTracer.data()),
                                  static_cast<QCPAbstractItem*>(m_backupTracer.data()),
                                  static_cast<QCPAbstractItem*>(m_straightLine.data())}) {
        if (item && item->visible()) {
            item->setVisible(false);
            wasShown = true;
        }
    }
    // Leaving the data should take the marks away at once, but an idle move
    // outside the curves must not redraw the plot each time.
    if (wasShown)
        replotHover();
}

bool ErrorBitPlot::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && m_toolTip)
        m_toolTip->hide();
    else if (event->type() == QEvent::Resize)
        fitTickCounts(this, static_cast<QResizeEvent*>(event)->size());
    return QCustomPlot::event(event);
}

void ErrorBitPlot::mousePressEvent(QMouseEvent* event)
{
    m_isMousePressed = true;
    QCustomPlot::mousePressEvent(event);
}

void ErrorBitPlot::mouseReleaseEvent(QMouseEvent* event)
{
    m_isMousePressed = false;
    QCustomPlot::mouseReleaseEvent(event);
}

void ErrorBitPlot::wheelEvent(QWheelEvent* event)
{
    xAxis->setScaleType(QCPAxis::stLogarithmic);
    QCustomPlot::wheelEvent(event);
}

void ErrorBitPlot::mouseMoveEvent(QMouseEvent* event)
{
    // Back from a wheel zoom's logarithmic scale, the curves themselves
    // change and the whole plot is redrawn, whatever the hover does.
    const bool scaleChanged = xAxis->scaleType() != QCPAxis::stLinear;
    xAxis->setScaleType(QCPAxis::stLinear);
    const QPointer<ErrorBitPlot> self(this);
    QCustomPlot::mouseMoveEvent(event);
    // A host may delete the plot from QCustomPlot's mouseMove signal.
    if (!self)
        return;
    if (scaleChanged)
        replot(QCustomPlot::rpRefreshHint);

    if (m_isMousePressed || graphCount() == 0)
        return;
    bool anyData = false;
    for (int i = 0; i < graphCount(); ++i) {
        if (!graph(i)->data()->isEmpty()) {
            anyData = true;
            break;
        }
    }
    if (!anyData)
        return;

    const double x = xAxis->pixelToCoord(event->pos().x());
    const double y = yAxis->pixelToCoord(event->pos().y());
    if (!xAxis->range().contains(x) || !yAxis->range().contains(y)) {
        hideHover();
        return;
    }

    m_tracerPoints.clear();
    for (int i = 0; i < graphCount(); ++i) {
        const QSharedPointer<QCPGraphDataContainer> data = graph(i)->data();
        if (data->isEmpty())
            continue;
        const double first = data->constBegin()->key;
        const double last = (data->constEnd() - 1)->key;
        if (first - kHoverReach <= x && x <= last + kHoverReach) {
            const auto it = data->findBegin(x, true);
            m_tracerPoints.append(qMakePair(it->key, it->value));
        }
    }

    if (m_tracerPoints.size() == 1) {
        m_graphType = OneGraph;
    } else if (m_tracerPoints.size() == 2) {
        const double d0 = std::fabs(m_tracerPoints[0].first - x);
        const double d1 = std::fabs(m_tracerPoints[1].first - x);
        m_graphType = d0 < d1 ? FirstNearer : (d1 < d0 ? SecondNearer : EqualDistance);
    } else {
        hideHover();
        return;
    }

    const QPair<QStringList, double> shown = displayTracer(m_graphType, m_tracerPoints);
    if (m_straightLine) {
        const QCPRange yRange = yAxis->range();
        m_straightLine->point1->setCoords(shown.second, yRange.lower);
        m_straightLine->point2->setCoords(shown.second, yRange.upper);
        m_straightLine->setVisible(true);
    }
    showToolTips(shown.first.join(QLatin1Char('\n')), event->globalPos() + QPoint(10, 10));
    replotHover();
}

} // namespace Tessera
