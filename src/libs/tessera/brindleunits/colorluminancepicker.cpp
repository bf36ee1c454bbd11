#include "colorluminancepicker.h"

#include "tessera/private/bounds.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace DisplayAdjust {

ColorLuminancePicker::ColorLuminancePicker(QWidget* parent)
    : QFrame(parent)
    , m_arrowPixmap(QStringLiteral(":/image/colorpicker/3@3x.png"))
{
    setFrameShape(QFrame::NoFrame);
    setMinimumSize(20, 10);
}

ColorLuminancePicker::~ColorLuminancePicker()
{
    delete m_stripCache;
}

void ColorLuminancePicker::dropCache()
{
    delete m_stripCache;
    m_stripCache = nullptr;
}

// The value for a pointer height: 255 down to y = 5, 0 at height - 5. A strip
// of 10 pixels or less has no range to map onto, so it keeps the current value.
int ColorLuminancePicker::valueAt(int y) const
{
    const int range = height() - 10;
    if (range <= 0)
        return m_value;
    // 64-bit maths: a pointer far below a tall strip must not overflow.
    const qint64 v = 255 - qMax<qint64>(qint64(y) - 5, 0) * 255 / range;
    return int(qBound<qint64>(std::numeric_limits<int>::min(), v, std::numeric_limits<int>::max()));
}

// The gradient shows hue and saturation only; a new value moves the arrow
// and keeps the strip.
void ColorLuminancePicker::setValue(int v)
{
    if (v == m_value)
        return;
    m_value = qBound(0, v, 255);
    repaint();
    emit signal_newHsv(m_hue, m_saturation, m_value);
}

void ColorLuminancePicker::slot_setColor(int h, int s, int v)
{
    if (h != m_hue || s != m_saturation)
        dropCache();
    m_hue = h;
    m_saturation = s;
    // A value is a brightness of 0..255; beyond it the arrow would leave
    // the strip and the reported colour would be no colour.
    m_value = qBound(0, v, 255);
    repaint();
}

void ColorLuminancePicker::slot_setColor(int h, int s)
{
    slot_setColor(h, s, m_value);
    emit signal_newHsv(h, s, m_value);
}

void ColorLuminancePicker::mousePressEvent(QMouseEvent* event)
{
    setValue(valueAt(event->pos().y()));
}

void ColorLuminancePicker::mouseMoveEvent(QMouseEvent* event)
{
    setValue(valueAt(event->pos().y()));
}

void ColorLuminancePicker::mouseReleaseEvent(QMouseEvent* event)
{
    // A host slot may delete the strip from signal_newHsv.
    const QPointer<ColorLuminancePicker> self(this);
    setValue(valueAt(event->pos().y()));
    if (!self)
        return;
    emit signal_newHsvbyMouseReleased(m_hue, m_saturation, m_value);
}

void ColorLuminancePicker::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const int w = width() - 20;
    const int h = height() - 10;
    if (w < 0 || h < 0)
        return;

    QPainter painter(this);
    // A strip of no width or height has no gradient; building one would give a
    // null pixmap that never matches the size and is rebuilt on every paint.
    const bool hasStrip = w > 0 && h > 0;
    // A strip taller or wider than any screen is painted from a bounded
    // picture, stretched; every real size is drawn one to one.
    const QSize stripSize = tessera::bounds::pictureSize(QSize(w, h));
    if (hasStrip && (!m_stripCache || m_stripCache->size() != stripSize)) {
        dropCache();
        // Hue and saturation arrive from the host as given; out-of-range
        // numbers would make every row an invalid colour, so paint with the
        // nearest valid ones (hue wraps, -1 stays achromatic).
        const int hue = m_hue < 0 ? -1 : m_hue % 360;
        const int saturation = qBound(0, m_saturation, 255);
        const int rows = stripSize.height();
        QImage image(stripSize, QImage::Format_RGB32);
        for (int k = 0; k < rows; ++k) {
            const QRgb rgb = QColor::fromHsv(hue, saturation, 255 - qMax(k - 5, 0) * 255 / rows, 255).rgb();
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(k));
            std::fill(line, line + stripSize.width(), rgb);
        }
        m_stripCache = new QPixmap(QPixmap::fromImage(image));
    }
    if (hasStrip && m_stripCache) {
        if (stripSize == QSize(w, h))
            painter.drawPixmap(10, 5, *m_stripCache);
        else
            painter.drawPixmap(QRect(10, 5, w, h), *m_stripCache);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    // 64-bit maths keeps the arrow's place from overflowing on a tall strip.
    const qint64 top = (255 - qint64(m_value)) * h / 255;
    const int y = int(qBound<qint64>(-100000, top, 100000));
    painter.drawPixmap(QRect(width() - 10, y, 10, 10), m_arrowPixmap);
}

} // namespace DisplayAdjust
