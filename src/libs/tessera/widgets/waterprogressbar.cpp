/*
 * Paints a round gauge in layers: two rings, the water cut to a disc, then the percentage text.
 * The setters store a value or colour and schedule a repaint, so all the drawing happens in
 * paintEvent(). While the timer runs, stepWave() shifts the phase and picks a new amplitude, and
 * drawWater() reads both on the next paint. The drawing helpers expect a painter whose origin is
 * already at the widget's centre.
 */
#include <tessera/widgets/waterprogressbar.h>

#include "tessera/private/bounds.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator64>

#include <cmath>

WaterProgressBar::WaterProgressBar(QWidget* parent)
    : QWidget(parent)
{
    // Ten steps a second; with a phase step of 0.5 the waves advance about 5 radians per second.
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &WaterProgressBar::stepWave);
}

WaterProgressBar::~WaterProgressBar() = default;

void WaterProgressBar::start()
{
    m_timer.start();
}

void WaterProgressBar::stop()
{
    m_timer.stop();
}

double WaterProgressBar::getValue() const
{
    return m_value;
}

void WaterProgressBar::setValue(double value)
{
    if (!std::isfinite(value))
        return;
    m_value = value;
    update();
}

void WaterProgressBar::setBeginColor(QColor beginColor)
{
    m_beginColor = beginColor;
    update();
}

void WaterProgressBar::setEndColor(QColor endColor)
{
    m_endColor = endColor;
    update();
}

void WaterProgressBar::stepWave()
{
    m_wavePhase += m_phaseStep;
    // generateDouble() lies in [0, 1), so the amplitude flickers between 4 and just under 5
    // pixels.
    m_waveAmplitude = 4.0 + QRandomGenerator64::global()->generateDouble();
    update();
}

void WaterProgressBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(rect().center());
    // Half the shorter side, so a 200x100 widget gets a radius of 50.
    const int r = qMin(width(), height()) / 2;

    drawBg(&painter, r);

    QPainterPath inner;
    // Inset by 6 pixels to match the inner ring of drawBg(). The clip keeps water and text off the
    // gap between the rings, so it must be set after drawBg().
    inner.addEllipse(QRect(6 - r, 6 - r, 2 * r - 12, 2 * r - 12));
    painter.setClipPath(inner, Qt::ReplaceClip);

    drawWater(&painter, r);
    drawText(&painter, r);
    QWidget::paintEvent(event);
}

void WaterProgressBar::drawBg(QPainter* painter, int radius)
{
    // Slightly smaller than the radius so the ring's pen stays within the widget: 50 gives 49.
    const int R = int(radius - 0.5);
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QColor(m_endColor.red(), m_endColor.green(), m_endColor.blue(), 100));
    painter->drawEllipse(QRect(-R, -R, 2 * R, 2 * R));
    painter->setPen(QColor(255, 255, 255, 80));
    painter->drawEllipse(QRect(6 - R, 6 - R, 2 * R - 12, 2 * R - 12));
    painter->restore();
}

void WaterProgressBar::drawWater(QPainter* painter, int radius)
{
    const double r = radius;
    // Far outside 0..100 the level would leave the disc by so much that the
    // path's numbers lose their precision; a level well beyond the disc and
    // its waves looks the same (full or empty).
    const double reach = 2.0 * r + m_waveAmplitude + 10.0;
    // y grows downwards: 0 maps to r (bottom), 50 to 0 (centre), 100 to -r (top).
    const double level = qBound(-reach, r - r * m_value / 50.0, reach);

    QPainterPath front;
    QPainterPath back;
    front.moveTo(-r, r);
    back.moveTo(-r, r);
    // One wave point per pixel on any real gauge; a gauge wider than a
    // picture edge samples its waves more coarsely rather than building a
    // path of millions of points on every paint.
    const int step = radius > 0 ? 1 + (2 * radius - 1) / tessera::bounds::kMaxPictureEdge : 1;
    // The last advance is shortened to land exactly on the right edge: with radius 10 and step 3,
    // x goes from 8 to 10, not 11.
    for (int x = -radius; x <= radius; x = (x < radius && radius - x < step) ? radius : x + step) {
        double y1;
        double y2;
        // Exactly 0 or 100 gives flat edges without waves.
        if (m_value == 0.0) {
            y1 = y2 = r;
        } else if (m_value == 100.0) {
            y1 = y2 = -r;
        } else {
            const double a = x * m_waveFrequency + m_wavePhase;
            y1 = level - m_waveAmplitude * std::sin(a);
            // The offset of 2.5 radians keeps the two waves from coinciding.
            y2 = level - m_waveAmplitude * std::sin(a + 2.5);
        }
        front.lineTo(x, y1);
        back.lineTo(x, y2);
    }
    front.lineTo(r, r);
    back.lineTo(r, r);

    QPainterPath disc;
    disc.addEllipse(QRect(-radius, -radius, 2 * radius, 2 * radius));
    // Cuts the square-bottomed areas to the round shape.
    front = front.intersected(disc);
    back = back.intersected(disc);

    painter->setPen(Qt::NoPen);
    QLinearGradient gradient(QPointF(-r, -r), QPointF(r - 1, r - 1));
    gradient.setColorAt(0, m_beginColor);
    gradient.setColorAt(1, m_endColor);
    painter->setBrush(gradient);
    painter->drawPath(front);

    QColor begin = m_beginColor;
    QColor end = m_endColor;
    // Replaces the colours' own alpha, so the front wave shows through this one.
    begin.setAlpha(100);
    end.setAlpha(100);
    gradient.setColorAt(0, begin);
    gradient.setColorAt(1, end);
    painter->setBrush(gradient);
    painter->drawPath(back);
}

void WaterProgressBar::drawText(QPainter* painter, int radius)
{
    QFont font = this->font();
    // Scales with the disc but never below 12: radius 59 gives 16 pixels, radius 40 would give 10
    // and gets 12.
    font.setPixelSize(qMax(12, int(2.0 * radius * 8 / 59)));
    painter->setFont(font);
    painter->setPen(QPen(Qt::white, 4));
    painter->drawText(QRect(-radius, -radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                      QStringLiteral("%1%").arg(m_value, 0, 'f', 1));
}
