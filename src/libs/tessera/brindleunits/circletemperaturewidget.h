#pragma once

#include <tessera/tessera_global.h>

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>

namespace DisplayAdjust {

// Round hue and saturation picker: a colour wheel with a small marker on it.
// Pressing inside the wheel and dragging moves the marker (held on the rim
// when the pointer leaves the wheel) and reports the RGB colour of the wheel
// image under the marker. Hosts normally meet it inside the colour-picker
// dialog; it is exported so it can also be placed and tested on its own.
class TESSERA_EXPORT CircleTemperatureWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CircleTemperatureWidget(QWidget* parent = nullptr);
    ~CircleTemperatureWidget() override;

    // Places the marker for a colour given as hue (degrees, 0 to the right,
    // growing counter-clockwise) and saturation (0 at the centre, 255 on the
    // rim). Ignored while a drag is under way; emits nothing.
    void setHueSaturation(int hue, int saturation);

signals:
    void valueChanged(int r, int g, int b);
    void valueChangedByMouseReleased(int r, int g, int b);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static int distance(const QPoint& d);
    QPoint rimCorrection(const QPoint& p) const;
    QColor colorAt(const QPoint& p) const;
    void emitValue(const QColor& color);
    void updateWheel(const QSize& size, qreal ratio);

    int m_radius = 81;
    int m_maxSaturation = 255;
    QImage m_image;
    bool m_isPressed = false;
    QPoint m_markerPos;
    double m_scale = 1.0;
    QPixmap m_markerPixmap;
    // m_image as painted, for the size and pixel ratio it was made for.
    QPixmap m_wheel;
    QSize m_wheelSize;
    qreal m_wheelRatio = 0;
};

} // namespace DisplayAdjust
