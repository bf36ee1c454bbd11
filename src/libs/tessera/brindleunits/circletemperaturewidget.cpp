#include "circletemperaturewidget.h"

#include "tessera/private/bounds.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace DisplayAdjust {

CircleTemperatureWidget::CircleTemperatureWidget(QWidget* parent)
    : QWidget(parent)
    , m_image(QStringLiteral(":/image/colorpicker/colorpicker.png"))
    , m_markerPos(m_radius + 1, m_radius + 1)
    , m_markerPixmap(QStringLiteral(":/image/colorpicker/picker.png"))
{
    m_scale = double(m_image.width()) / (2 * m_radius + 1);
}

CircleTemperatureWidget::~CircleTemperatureWidget() = default;

int CircleTemperatureWidget::distance(const QPoint& d)
{
    if (d.isNull())
        return 0;
    // Bounded so that a far-off pointer cannot overflow the integer distance.
    const double n = std::sqrt(double(d.x()) * d.x() + double(d.y()) * d.y());
    return int(std::min(n, double(std::numeric_limits<int>::max())));
}

// The offset that carries p back onto the circle of radius m_radius - 1
// around the widget centre when p lies beyond it.
QPoint CircleTemperatureWidget::rimCorrection(const QPoint& p) const
{
    const QPoint d = p - rect().center();
    const int n = distance(d);
    const int limit = m_radius - 1;
    if (n <= limit || n == 0)
        return QPoint(0, 0);
    const double f = double(limit) / n;
    return QPoint(-qRound(d.x() * (1.0 - f)), -qRound(d.y() * (1.0 - f)));
}

QColor CircleTemperatureWidget::colorAt(const QPoint& p) const
{
    const QPoint q = p + rimCorrection(p);
    const int x = qRound(q.x() * m_scale);
    const int y = qRound(q.y() * m_scale);
    // A missing image or a position off the image reads as black rather than
    // touching memory outside the picture.
    if (!m_image.valid(x, y))
        return QColor(0, 0, 0);
    return m_image.pixelColor(x, y);
}

void CircleTemperatureWidget::emitValue(const QColor& color)
{
    emit valueChanged(color.red(), color.green(), color.blue());
}

void CircleTemperatureWidget::setHueSaturation(int hue, int saturation)
{
    if (m_isPressed)
        return;
    saturation = qBound(0, saturation, m_maxSaturation);
    const double a = hue * M_PI / 180.0;
    const double r = double(m_radius) / m_maxSaturation * saturation;
    const QPoint pos(int(std::cos(a) * r + m_radius), int(m_radius - std::sin(a) * r));
    if (pos == m_markerPos)
        return;
    m_markerPos = pos;
    update();
}

// A host slot may delete the widget from any of its signals; each handler
// checks that it still exists before it touches a member again.
void CircleTemperatureWidget::mousePressEvent(QMouseEvent* event)
{
    if (distance(event->pos() - rect().center()) <= m_radius - 1) {
        m_isPressed = true;
        m_markerPos = event->pos();
        const QPointer<CircleTemperatureWidget> self(this);
        emitValue(colorAt(m_markerPos));
        if (!self)
            return;
        update();
    }
    QWidget::mousePressEvent(event);
}

void CircleTemperatureWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_isPressed) {
        m_markerPos = event->pos() + rimCorrection(event->pos());
        const QPointer<CircleTemperatureWidget> self(this);
        emitValue(colorAt(m_markerPos));
        if (!self)
            return;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void CircleTemperatureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_isPressed) {
        m_isPressed = false;
        m_markerPos = event->pos() + rimCorrection(event->pos());
        const QColor color = colorAt(m_markerPos);
        const QPointer<CircleTemperatureWidget> self(this);
        emitValue(color);
        if (!self)
            return;
        emit valueChangedByMouseReleased(color.red(), color.green(), color.blue());
        if (!self)
            return;
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

// The wheel as it is painted: scaled once into the size it is shown at,
// not on every paint. At its own size it is the image itself, converted
// once to the screen's pixel format.
void CircleTemperatureWidget::updateWheel(const QSize& size, qreal ratio)
{
    if (size == m_wheelSize && ratio == m_wheelRatio)
        return;
    m_wheelSize = size;
    m_wheelRatio = ratio;
    m_wheel = QPixmap();
    if (m_image.isNull() || size.isEmpty())
        return;
    const QSize pixels = tessera::bounds::pictureSize(
        QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)));
    if (pixels.isEmpty())
        return;
    if (pixels == m_image.size()) {
        m_wheel = QPixmap::fromImage(m_image);
    } else {
        QImage scaled(pixels, QImage::Format_ARGB32_Premultiplied);
        scaled.fill(Qt::transparent);
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(scaled.rect(), m_image);
        painter.end();
        m_wheel = QPixmap::fromImage(scaled);
    }
}

void CircleTemperatureWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const QRect target = contentsRect();
    const qreal ratio = devicePixelRatioF();
    updateWheel(target.size(), ratio);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!m_wheel.isNull())
        painter.drawPixmap(target, m_wheel);
    painter.drawPixmap(m_markerPos.x() - 6, m_markerPos.y() - 6, m_markerPixmap);
}

} // namespace DisplayAdjust
