#include <tessera/widgets/progressbarex.h>

#include <QPainter>
#include <QPainterPath>

namespace Tessera {

ProgressBarEx::ProgressBarEx(QWidget* parent)
    : QProgressBar(parent)
    , m_backgroundColor(QStringLiteral("#64646B"))
    , m_foregroundColor(QStringLiteral("#40873B"))
{
    setFixedHeight(10);
}

ProgressBarEx::~ProgressBarEx() = default;

void ProgressBarEx::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
}

void ProgressBarEx::setForegroundColor(const QColor& color)
{
    m_foregroundColor = color;
}

void ProgressBarEx::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const int h = height();
    const int w = rect().width();
    const int r = h / 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QPainterPath track;
    track.addRoundedRect(rect(), r, r);
    painter.fillPath(track, m_backgroundColor);

    // The share of the range that is done. An empty range (also the busy
    // range 0..0) has no share to show; values below the minimum (as after
    // reset()) show none.
    const double span = double(maximum()) - double(minimum());
    double ratio = 0.0;
    if (span > 0.0)
        ratio = qBound(0.0, (double(value()) - double(minimum())) / span, 1.0);

    // The fill starts one height left of the bar, so that its left end,
    // clipped by the track, follows the track's own rounded end.
    QPainterPath fill;
    fill.addRoundedRect(QRectF(-h, 0, int(w * ratio) + h, h), r, r);
    painter.setBrush(m_foregroundColor);
    painter.drawPath(track.intersected(fill));
}

} // namespace Tessera
