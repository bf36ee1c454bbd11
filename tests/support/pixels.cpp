/*
 * Turns widgets into images and reads colours from them, so tests can compare what was painted
 * channel by channel.
 */
#include "support/pixels.h"

#include <QPainter>
#include <QWidget>

#include <cstdlib>

namespace TestSupport {

QImage render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without DrawWindowBackground, areas the widget leaves unpainted stay transparent and can be
    // checked through their alpha.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

QColor pixel(const QImage& image, const QPoint& point)
{
    return QColor::fromRgba(image.pixel(point));
}

QColor pixelOver(const QImage& image, const QPoint& point, const QColor& background)
{
    QImage one(1, 1, QImage::Format_ARGB32);
    one.fill(background);
    {
        // The scope ends the painter before the pixel is read, so the drawing on the image is
        // finished by then.
        QPainter painter(&one);
        painter.drawImage(QPoint(0, 0), image, QRect(point, QSize(1, 1)));
    }
    return QColor::fromRgba(one.pixel(0, 0));
}

} // namespace TestSupport
