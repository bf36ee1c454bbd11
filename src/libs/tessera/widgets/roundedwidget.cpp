/*
 * Paints a panel with selectable rounded corners, filled with an image or a state-dependent colour
 * and optionally bordered, and turns mouse events into pressed, released and clicked signals. The
 * setters store a value and ask for a repaint; paintEvent then builds the outline with getDrawPath
 * and picks the fill from the pressed and hovered flags that the event handlers keep. A press
 * resets the drag flag, moves may set it, and the release reports a click if it is still clear.
 */
#include <tessera/widgets/roundedwidget.h>

#include "tessera/private/bounds.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cstdlib>

namespace {

// Vertical travel from the press point at which a press becomes a drag.
constexpr int kDragDistance = 21;

// Catches integers cast to the enum. It relies on Radius_None being the lowest and Radius_All the
// highest value, so a new type has to go between them.
bool isKnownType(int type)
{
    return type >= RoundedWidget::Radius_None && type <= RoundedWidget::Radius_All;
}

} // namespace

RoundedWidget::RoundedWidget(QWidget* parent, const RadiusType& type)
    : QFrame(parent, Qt::WindowFlags())
    , m_radiusType(isKnownType(type) ? type : Radius_None)
{
    // Mouse tracking delivers moves without a button down too. They may set m_moved, which does no
    // harm because the next press clears it.
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_Hover);
    m_normalColor = Qt::transparent;
}

RoundedWidget::~RoundedWidget() = default;

void RoundedWidget::setRadius(int radius)
{
    radius = qMax(0, radius);
    if (radius == m_radius)
        return;
    m_radius = radius;
    update();
}

int RoundedWidget::radius()
{
    return m_radius;
}

void RoundedWidget::setRadiusType(const RadiusType& type)
{
    if (!isKnownType(type) || type == m_radiusType)
        return;
    m_radiusType = type;
    update();
}

RoundedWidget::RadiusType RoundedWidget::radiusType()
{
    return m_radiusType;
}

void RoundedWidget::setBorderWidth(double width)
{
    // NaN or an infinite width would draw nothing sensible; a huge one is
    // bounded like any other edge.
    m_borderWidth = qBound(0.0, tessera::bounds::finite(width, m_borderWidth), double(tessera::bounds::kMaxSpacing));
    update();
}

void RoundedWidget::setBorderColor(QColor color)
{
    m_borderColor = color;
    update();
}

void RoundedWidget::setBackgroundColor(const QColor& color, ColorType type)
{
    switch (type) {
    case Color_Hover:
        m_hoverColor = color;
        break;
    case Color_Pressed:
        m_pressedColor = color;
        break;
    case Color_Normal:
    // An unknown type sets the normal colour.
    default:
        m_normalColor = color;
        break;
    }
    update();
}

void RoundedWidget::setBackgroundImage(const QPixmap& image)
{
    if (image.isNull() && m_backgroundImage.isNull())
        return;
    // Copies of one pixmap share their cache key, so setting the same image again costs no
    // repaint. A null image removes the current one and brings the colours back.
    if (image.cacheKey() == m_backgroundImage.cacheKey())
        return;
    m_backgroundImage = image;
    update();
}

// Pressed wins over hovered, and hovered over normal. An invalid colour counts as not set: a
// pressed panel without a pressed colour shows its hover colour while hovered, and the normal one
// otherwise.
QColor RoundedWidget::getCurrentBackgourndColor()
{
    if (m_pressed && m_pressedColor.isValid())
        return m_pressedColor;
    if (m_hovered)
        return m_hoverColor.isValid() ? m_hoverColor : m_normalColor;
    return m_normalColor;
}

QPainterPath RoundedWidget::getDrawPath(const QRectF& rect, const RadiusType& type)
{
    // The list holds the corner radii clockwise from the top left: top left, top right, bottom
    // right, bottom left. That is why Radius_BottomLeft fills the last place and
    // Radius_BottomRight the third.
    const int r = m_radius;
    switch (type) {
    case Radius_TopLeft: m_radiusList = {r, 0, 0, 0}; break;
    case Radius_TopRight: m_radiusList = {0, r, 0, 0}; break;
    case Radius_BottomLeft: m_radiusList = {0, 0, 0, r}; break;
    case Radius_BottomRight: m_radiusList = {0, 0, r, 0}; break;
    case Radius_Top: m_radiusList = {r, r, 0, 0}; break;
    case Radius_Bottom: m_radiusList = {0, 0, r, r}; break;
    case Radius_Left: m_radiusList = {r, 0, 0, r}; break;
    case Radius_Right: m_radiusList = {0, r, r, 0}; break;
    case Radius_All: m_radiusList = {r, r, r, r}; break;
    case Radius_None:
    default: m_radiusList = {0, 0, 0, 0}; break;
    }

    const qreal x = rect.x();
    const qreal y = rect.y();
    const qreal w = rect.width();
    const qreal h = rect.height();
    // Diameters in real numbers, so a huge radius cannot overflow an int.
    auto diameter = [](int cornerRadius) { return 2.0 * cornerRadius; };

    QPainterPath path;
    const int topLeft = m_radiusList.at(0);
    if (topLeft >= 1) {
        const qreal d = diameter(topLeft);
        // Moves to the arc's start without drawing; arcTo alone would first draw a line from the
        // path's origin. Qt measures angles counter-clockwise, so the sweeps of -90 run clockwise
        // around the panel.
        path.arcMoveTo(QRectF(x, y, d, d), 180.0);
        path.arcTo(QRectF(x, y, d, d), 180.0, -90.0);
    } else {
        path.moveTo(x, y);
    }

    const int topRight = m_radiusList.at(1);
    if (topRight >= 1) {
        const qreal d = diameter(topRight);
        // arcTo joins the arc to the current point with a straight line, which forms the top edge.
        // At radius 8 and width 100 the arc's box spans x + 84 to x + 100, so the line ends at x +
        // 92.
        path.arcTo(QRectF(x + w - d, y, d, d), 90.0, -90.0);
    } else {
        path.lineTo(x + w, y);
    }

    const int bottomRight = m_radiusList.at(2);
    if (bottomRight >= 1) {
        const qreal d = diameter(bottomRight);
        path.arcTo(QRectF(x + w - d, y + h - d, d, d), 0.0, -90.0);
    } else {
        path.lineTo(x + w, y + h);
    }

    const int bottomLeft = m_radiusList.at(3);
    if (bottomLeft >= 1) {
        const qreal d = diameter(bottomLeft);
        path.arcTo(QRectF(x, y + h - d, d, d), -90.0, -90.0);
    } else {
        path.lineTo(x, y + h);
    }

    // Draws the remaining left edge back to the start.
    path.closeSubpath();
    return path;
}

void RoundedWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF content = QRectF(rect()).marginsRemoved(QMarginsF(contentsMargins()));
    const QPainterPath outline = getDrawPath(content, m_radiusType);
    // The clip cuts the image to the rounded outline; the image itself is stretched over the
    // content rectangle whatever its proportions.
    painter.setClipPath(outline, Qt::ReplaceClip);

    if (!m_backgroundImage.isNull())
        painter.drawPixmap(content.toRect(), m_backgroundImage);
    else
        painter.fillPath(outline, QBrush(getCurrentBackgourndColor(), Qt::SolidPattern));

    // Width 0 has to be skipped, because a QPen of width 0 still draws a one-pixel line.
    if (m_borderWidth > 0) {
        painter.setClipping(false);
        // A stroke lies half on each side of its path. Moving the path in by half the width keeps
        // it inside the content: a width of 4 moves it in by 2 and covers 0 to 4.
        const qreal half = m_borderWidth / 2.0;
        const QPainterPath border = getDrawPath(content.adjusted(half, half, -half, -half), m_radiusType);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QBrush(m_borderColor, Qt::SolidPattern), m_borderWidth, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        painter.drawPath(border);
    }
}

void RoundedWidget::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    // The state is set before the signal, so slots already find the panel pressed. The mouse
    // button is not examined; a press of any button counts.
    m_moved = false;
    m_pressPos = event->pos();
    m_pressed = true;

    // A slot may delete the panel; then the event stops here instead of
    // travelling on to a parent through the dead widget.
    const QPointer<RoundedWidget> self(this);
    emit signal_mousePressed();
    if (!self) {
        event->accept();
        return;
    }
    update();
}

void RoundedWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    // Pressed at y = 10, a move to y = 30 (20 pixels) is still a click, while y = 31 reaches 21
    // and makes it a drag. Sideways travel counts once it leaves the panel.
    const bool stillClick = rect().contains(pos) && std::abs(pos.y() - m_pressPos.y()) < kDragDistance;
    // Stays set until the next press, so returning to the press point does not turn a drag back
    // into a click.
    if (!stillClick)
        m_moved = true;
    QFrame::mouseMoveEvent(event);
}

// Reports the release first and then, if it qualifies, the click. Either slot may delete the
// panel, so members are touched after each signal just when the pointer still holds.
void RoundedWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointer<RoundedWidget> self(this);
    emit signal_mouseReleased();
    if (!self)
        return;
    if (rect().contains(event->pos()) && !m_moved) {
        emit signal_clicked();
        if (!self)
            return;
    }
    // Cleared after both signals, so a repaint during their slots still uses the pressed state.
    m_pressed = false;
    QFrame::mouseReleaseEvent(event);
    update();
}

void RoundedWidget::enterEvent(QEvent* event)
{
    m_hovered = true;
    QFrame::enterEvent(event);
    update();
}

void RoundedWidget::leaveEvent(QEvent* event)
{
    m_hovered = false;
    QFrame::leaveEvent(event);
    update();
}
