#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

class QWidget;

namespace TestSupport {

// The widget rendered on its own into a transparent ARGB image of its size.
QImage render(QWidget* widget);
// True when the two colours differ by at most `tolerance` in each channel.
bool near(const QColor& a, const QColor& b, int tolerance = 3);
// The pixel at `point` of the image as a colour (alpha included).
QColor pixel(const QImage& image, const QPoint& point);
// The pixel colour after compositing the image on an opaque background.
QColor pixelOver(const QImage& image, const QPoint& point, const QColor& background);

} // namespace TestSupport
