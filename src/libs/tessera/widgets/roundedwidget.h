#pragma once

#include <tessera/tessera_global.h>

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>

// Self-painted card: a colour per interaction state (normal, hover, pressed)
// or a picture, clipped to a rectangle with a chosen set of rounded corners,
// with an optional border along the same outline. It tells a click from a
// drag: a release counts as a click only when the pointer stayed inside and
// never moved 21 pixels or more vertically from where it was pressed.
class TESSERA_EXPORT RoundedWidget : public QFrame
{
    Q_OBJECT
public:
    // Which corners are rounded.
    enum RadiusType : int {
        Radius_None = 0,
        Radius_TopLeft = 1,
        Radius_TopRight = 2,
        Radius_BottomLeft = 3,
        Radius_BottomRight = 4,
        Radius_Top = 5,
        Radius_Bottom = 6,
        Radius_Left = 7,
        Radius_Right = 8,
        Radius_All = 9
    };
    Q_ENUM(RadiusType)

    enum ColorType : int {
        Color_Normal = 0,
        Color_Hover = 1,
        Color_Pressed = 2
    };
    Q_ENUM(ColorType)

    explicit RoundedWidget(QWidget* parent = nullptr, const RadiusType& type = Radius_All);
    ~RoundedWidget() override;

    // Negative radii count as 0 (square corners).
    void setRadius(int radius);
    int radius();
    // A type outside the ten defined values is ignored.
    void setRadiusType(const RadiusType& type);
    RadiusType radiusType();

    void setBorderWidth(double width);
    void setBorderColor(QColor color);
    // An unknown colour type sets the normal colour.
    void setBackgroundColor(const QColor& color, ColorType type);
    // A non-null image replaces the colour fill; a null one brings it back.
    void setBackgroundImage(const QPixmap& image);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

signals:
    void signal_mousePressed();
    void signal_mouseReleased();
    void signal_clicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QColor getCurrentBackgourndColor();
    // The rectangle's outline with the type's corners rounded by the current
    // radius; an unknown type gives square corners.
    QPainterPath getDrawPath(const QRectF& rect, const RadiusType& type);

private:
    int m_radius = 0;
    QList<int> m_radiusList{0, 0, 0, 0}; // top-left, top-right, bottom-right, bottom-left
    QPixmap m_backgroundImage;
    RadiusType m_radiusType;
    double m_borderWidth = 0.0;
    QColor m_borderColor;
    bool m_moved = false;
    QPoint m_pressPos;
    QColor m_normalColor;
    QColor m_hoverColor;
    QColor m_pressedColor;
    bool m_pressed = false;
    bool m_hovered = false;
};
