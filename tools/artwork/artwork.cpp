/*
 * Draws a set of icons and control faces as vector shapes, so that one description serves every
 * size. The public functions mostly do no drawing themselves: they return a closure that holds its
 * parameters by value and paints into the rectangle it is given later. Inside a closure, a unit is
 * usually derived from the rectangle's sides and the coordinates are multiples of it. Shared
 * helpers draw the cross, the tick and the status glyphs, and some painters wrap or call others.
 * Closures leave their last pen and brush set on the painter, but those that change opacity,
 * render hints, transform or clip save and restore its state.
 */
#include "artwork.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace art {

const QColor kAccent(47, 84, 235);
const QColor kAccentHover(24, 144, 255);
const QColor kAccentPressed(29, 57, 196);
const QColor kGlyph(200, 200, 206);
// Equal to kAccent but a constant of its own, so a new accent colour does not recolour the
// information and question icons by itself.
const QColor kInfo(47, 84, 235);
const QColor kWarning(250, 173, 20);
const QColor kError(226, 56, 56);
const QColor kSuccess(49, 194, 124);
const QColor kField(56, 60, 61);
const QColor kFieldBorder(67, 67, 75);
const QColor kStepButton(103, 103, 114);

namespace {

QPen roundPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The largest centred square of a rectangle.
QRectF centredSquare(const QRectF &r)
{
    // A rectangle of 40 x 20 gives a side of 20, placed 10 px from the left, so a glyph keeps its
    // proportions in a wide button.
    const qreal side = qMin(r.width(), r.height());
    return QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
}

// A glyph's own coordinates: at(x, y) lies x units right of and y units
// below the origin.
struct GlyphGrid {
    // Pixel position of grid point (0, 0). The field u below is the length of one grid unit in
    // pixels, also used to scale pen widths and radii.
    QPointF origin;
    qreal u;
    QPointF operator()(qreal x, qreal y) const { return origin + QPointF(x * u, y * u); }
};

// A grid of `units` across the shorter side of r, from its top left.
GlyphGrid topLeftGrid(const QRectF &r, qreal units)
{
    // With 22 units on a 44 x 60 rectangle, u is 2 and at(2.5, 6.5) lies 5 px right of and 13 px
    // below the corner. The spare 16 px stay at the bottom, as the grid is not centred.
    return {r.topLeft(), qMin(r.width(), r.height()) / units};
}

// The line colour of a device or screen glyph that is off.
const QColor kGlyphOff(120, 120, 128);

// `half` is measured along x and y, not along the stroke: half = 5 makes a cross 10 px wide, and
// the round caps add about half the pen width on each side.
void drawCross(QPainter &p, const QPointF &c, qreal half, qreal width, const QColor &colour)
{
    p.setPen(roundPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(c.x() - half, c.y() - half), QPointF(c.x() + half, c.y() + half));
    p.drawLine(QPointF(c.x() - half, c.y() + half), QPointF(c.x() + half, c.y() - half));
}

void drawCheck(QPainter &p, const QRectF &box, qreal width, const QColor &colour)
{
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath path;
    // The three points are fractions of the box. In a 100-px box the tick runs from (22, 52) down
    // to (42, 71) and up to (78, 32).
    path.moveTo(box.left() + 0.22 * w, box.top() + 0.52 * h);
    path.lineTo(box.left() + 0.42 * w, box.top() + 0.71 * h);
    path.lineTo(box.left() + 0.78 * w, box.top() + 0.32 * h);
    p.setPen(roundPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QColor statusColour(Status status)
{
    // There is no default label, so compilers can warn when a new status is not handled. The
    // return after the switch covers values outside the enumeration.
    switch (status) {
    case Status::Info:
    case Status::Question:
        return kInfo;
    case Status::Warning:
        return kWarning;
    case Status::Error:
        return kError;
    case Status::Success:
        return kSuccess;
    }
    return kInfo;
}

// Draws the status glyph centred in the square `box` (the disc's bounds).
void drawStatus(QPainter &p, const QRectF &box, Status status)
{
    // The width stands for both dimensions, so `box` must be square. All offsets below are
    // fractions of this diameter.
    const qreal d = box.width();
    const QPointF c = box.center();
    const QColor colour = statusColour(status);
    const QColor white(255, 255, 255);

    if (status == Status::Warning) {
        // Rounded amber triangle with a dark exclamation mark.
        const qreal pad = 0.06 * d;
        QPolygonF tri;
        tri << QPointF(c.x(), box.top() + pad + 0.04 * d)
            << QPointF(box.right() - pad, box.bottom() - pad - 0.06 * d)
            << QPointF(box.left() + pad, box.bottom() - pad - 0.06 * d);
        p.setPen(roundPen(colour, 0.1 * d));
        p.setBrush(colour);
        p.drawPolygon(tri);
        const QColor mark(36, 36, 40);
        p.setPen(roundPen(mark, 0.095 * d));
        p.drawLine(QPointF(c.x(), box.top() + 0.36 * d), QPointF(c.x(), box.top() + 0.6 * d));
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawEllipse(QPointF(c.x(), box.top() + 0.74 * d), 0.055 * d, 0.055 * d);
        // The triangle replaces the disc, so the warning glyph ends here, before the common
        // background is drawn.
        return;
    }

    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(box);

    switch (status) {
    case Status::Info:
        p.setBrush(white);
        // For d = 100 the dot sits 23 px above the centre with a radius of 6.8, and the stem runs
        // from 6 px above the centre to 25 px below it.
        p.drawEllipse(QPointF(c.x(), c.y() - 0.23 * d), 0.068 * d, 0.068 * d);
        p.setPen(roundPen(white, 0.12 * d));
        p.drawLine(QPointF(c.x(), c.y() - 0.06 * d), QPointF(c.x(), c.y() + 0.25 * d));
        break;
    case Status::Question: {
        const qreal rr = 0.15 * d;
        const QRectF arcBox(c.x() - rr, c.y() - 0.12 * d - rr, 2 * rr, 2 * rr);
        QPainterPath path;
        path.arcMoveTo(arcBox, 165);
        // Qt counts angles counter-clockwise from the right, so the negative sweep goes clockwise:
        // from 165 degrees on the left, over the top, to 165 - 235 = -70 at the lower right. The
        // line that follows joins this end to the short stem.
        path.arcTo(arcBox, 165, -235);
        path.lineTo(c.x(), c.y() + 0.09 * d);
        p.setPen(roundPen(white, 0.1 * d));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(c.x(), c.y() + 0.26 * d), 0.06 * d, 0.06 * d);
        break;
    }
    case Status::Error:
        drawCross(p, c, 0.17 * d, 0.1 * d, white);
        break;
    case Status::Success:
        drawCheck(p, box, 0.1 * d, white);
        break;
    // Already dealt with by the early return above. The label keeps the switch complete.
    case Status::Warning:
        break;
    }
}

// Hue and saturation at a point of the wheel, measured in the picker's
// coordinates: hue 0 to the right, growing counter-clockwise, saturation 0
// at the centre and full on the rim.
QColor wheelColour(qreal dx, qreal dy, qreal radius)
{
    const qreal dist = std::sqrt(dx * dx + dy * dy);
    // The sign of dy is flipped because y grows downwards on screen. For dx = 0, dy = -40 and
    // radius 80 the angle is 90 degrees, which gives hue 0.25 and saturation 0.5.
    qreal hue = std::atan2(-dy, dx) * 180.0 / M_PI;
    if (hue < 0)
        hue += 360.0;
    const qreal sat = qBound<qreal>(0.0, dist / radius, 1.0);
    // The upper bound keeps the hue below a full turn, which would be the same red as 0. Points
    // outside the rim get full saturation through the clamp above.
    return QColor::fromHsvF(qBound<qreal>(0.0, hue / 360.0, 0.999999), sat, 1.0);
}

} // namespace

QColor glyphColour(State state)
{
    // The common state colours for line glyphs. Painters that need other shades for hover or
    // pressed choose them on their own.
    switch (state) {
    case State::Normal:
        return kGlyph;
    case State::Hover:
        return kAccentHover;
    case State::Pressed:
        return kAccentPressed;
    }
    return kGlyph;
}

// Wraps another painter and shows its result at 30 percent strength. The face is first drawn
// opaque into a layer and the layer is then blended as a whole; setting the opacity directly would
// let overlapping strokes show through each other.
Painter dimmed(Painter face)
{
    return [face](QPainter &p, const QRectF &r) {
        // The size is rounded to whole pixels, so a fractional rectangle may gain or lose part of
        // a pixel at its right and bottom edges.
        QImage layer(r.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            // The inner block ends this painter before the layer is drawn, so the image is
            // complete and no longer being painted on.
            QPainter lp(&layer);
            lp.setRenderHint(QPainter::Antialiasing);
            // The layer starts at (0, 0), so the face gets a rectangle moved there. The offset of
            // r is applied when the image is drawn.
            face(lp, QRectF(QPointF(0, 0), r.size()));
        }
        p.save();
        // This replaces the opacity set on the painter and does not multiply with it. The
        // surrounding save and restore bring the old value back.
        p.setOpacity(0.3);
        p.drawImage(r.topLeft(), layer);
        p.restore();
    };
}

// Draws the plate first and then the face into the same rectangle. The face has to set its own pen
// and brush, since the plate leaves no pen and the background brush behind.
Painter onBackground(QColor background, qreal radius, Painter face)
{
    return [=](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(background);
        p.drawRoundedRect(r, radius, radius);
        face(p, r);
    };
}

Painter statusIcon(Status status)
{
    return [status](QPainter &p, const QRectF &r) {
        const QRectF sq = centredSquare(r);
        // The glyph keeps at least one pixel of air: a 32-px icon would get 0.64 and is raised to
        // 1, while a 100-px icon gets 2.
        const qreal inset = qMax<qreal>(1.0, sq.width() / 50.0);
        drawStatus(p, sq.adjusted(inset, inset, -inset, -inset), status);
    };
}

Painter upgradeStatus(Status status)
{
    return [status](QPainter &p, const QRectF &r) {
        const QRectF sq = centredSquare(r);
        QColor halo = statusColour(status);
        QRadialGradient glow(sq.center(), sq.width() / 2);
        halo.setAlpha(70);
        // Inside the first stop the gradient keeps that stop's colour, so the halo is even up to
        // 55 percent of the radius and then fades to nothing at the rim.
        glow.setColorAt(0.55, halo);
        // setColorAt() has already copied the colour, so the same variable can be reused with
        // alpha 0. Keeping the hue makes the edge fade without a grey tint.
        halo.setAlpha(0);
        glow.setColorAt(1.0, halo);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(sq);
        // The glyph takes 1 - 2 * 0.17 = 66 percent of the width, so for the disc-shaped ones the
        // halo shows from 66 to 100 percent of the radius.
        const qreal inset = sq.width() * 0.17;
        drawStatus(p, sq.adjusted(inset, inset, -inset, -inset), status);
    };
}

Painter smallCloseError()
{
    return [](QPainter &p, const QRectF &r) {
        // The half pixel on each side keeps the smoothed edge of the disc within the rectangle.
        const QRectF sq = centredSquare(r).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(kError);
        p.drawEllipse(sq);
        drawCross(p, sq.center(), sq.width() * 0.2, sq.width() * 0.13, Qt::white);
    };
}

Painter titleClose(State state)
{
    return [state](QPainter &p, const QRectF &r) {
        // The normal state paints the cross alone and leaves the background as it is. Hover and
        // pressed fill the whole rectangle, not a centred square, so that a wide button is covered
        // from edge to edge.
        QColor cross = kGlyph;
        if (state != State::Normal) {
            p.setPen(Qt::NoPen);
            p.setBrush(state == State::Hover ? QColor(232, 17, 35) : QColor(166, 18, 30));
            p.drawRect(r);
            cross = state == State::Hover ? QColor(255, 255, 255) : QColor(255, 255, 255, 210);
        }
        // For a 46 x 32 button the unit is 32: the cross reaches 5.12 px from the centre with a
        // 2.08-px pen. At 16 px the pen would be 1.04, and the lower limit of 1.2 keeps it
        // visible.
        const qreal unit = qMin(r.width(), r.height());
        drawCross(p, r.center(), unit * 0.16, qMax<qreal>(1.2, unit * 0.065), cross);
    };
}

Painter hintClose(State state)
{
    return [state](QPainter &p, const QRectF &r) {
        // The state changes only the colour of the cross here; no background is drawn for any
        // state.
        QColor cross(120, 120, 128);
        if (state == State::Hover)
            cross = QColor(64, 64, 72);
        else if (state == State::Pressed)
            cross = kAccentPressed;
        const qreal unit = qMin(r.width(), r.height());
        drawCross(p, r.center(), unit * 0.18, unit * 0.07, cross);
    };
}

Painter spinner(QColor colour, qreal spanDegrees, qreal startDegrees, qreal penRatio)
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF sq = centredSquare(r);
        const qreal pen = sq.width() * penRatio;
        // A stroke is centred on its path, so the ring moves inwards by half the pen plus half a
        // pixel. A 40-px square with ratio 0.1 gets a 4-px pen and an inset of 2.5, which leaves a
        // ring 35 px across.
        const QRectF ring = sq.adjusted(pen / 2 + 0.5, pen / 2 + 0.5, -pen / 2 - 0.5, -pen / 2 - 0.5);
        p.setPen(roundPen(colour, pen));
        p.setBrush(Qt::NoBrush);
        // drawArc() counts in sixteenths of a degree, with positive angles going
        // counter-clockwise: a start of 90 becomes 1440, the top of the ring.
        p.drawArc(ring, int(startDegrees * 16), int(spanDegrees * 16));
    };
}

Painter triangle(Direction direction, QColor colour, qreal widthRatio, qreal heightRatio)
{
    return [=](QPainter &p, const QRectF &r) {
        // Each ratio applies to its own side of the rectangle, so the triangle stretches with a
        // rectangle that is not square. The box is centred whatever the direction.
        const qreal w = r.width() * widthRatio;
        const qreal h = r.height() * heightRatio;
        const QRectF b(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
        QPolygonF tri;
        switch (direction) {
        case Direction::Up:
            tri << QPointF(b.left(), b.bottom()) << QPointF(b.center().x(), b.top()) << b.bottomRight();
            break;
        case Direction::Down:
            tri << b.topLeft() << b.topRight() << QPointF(b.center().x(), b.bottom());
            break;
        case Direction::Left:
            tri << QPointF(b.left(), b.center().y()) << b.topRight() << b.bottomRight();
            break;
        case Direction::Right:
            tri << b.topLeft() << QPointF(b.right(), b.center().y()) << b.bottomLeft();
            break;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(tri);
    };
}

Painter pixelArrow(Direction direction, QColor colour, int baseWidth)
{
    return [=](QPainter &p, const QRectF &r) {
        // Each step is two pixels narrower than the last. A base of 7 gives 4 rows of 7, 5, 3 and
        // 1 pixels; an even base of 6 gives 3 rows of 6, 4 and 2, so its tip is two pixels wide.
        const int rows = (baseWidth + 1) / 2;
        p.save();
        // Smoothing is off and every coordinate below is an integer, so the steps stay sharp as
        // long as the painter itself is not scaled or shifted by a fraction.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        if (direction == Direction::Left || direction == Direction::Right) {
            // The same staircase turned on its side: one column per step.
            const int left = int(r.left()) + (int(r.width()) - rows) / 2;
            for (int i = 0; i < rows; ++i) {
                const int height = baseWidth - 2 * i;
                // Step 0 is the tallest column. It goes to the right end for an arrow that points
                // left and to the left end for one that points right.
                const int column = direction == Direction::Left ? left + rows - 1 - i : left + i;
                p.drawRect(QRect(column, int(r.top()) + (int(r.height()) - height) / 2, 1, height));
            }
            p.restore();
            return;
        }
        const int top = int(r.top()) + (int(r.height()) - rows) / 2;
        for (int i = 0; i < rows; ++i) {
            const int width = baseWidth - 2 * i;
            // For Up the widest row is placed last and the tip at `top`. For Down the order is the
            // natural one, from the widest row to the tip.
            const int row = direction == Direction::Up ? top + rows - 1 - i : top + i;
            p.drawRect(QRect(int(r.left()) + (int(r.width()) - width) / 2, row, width, 1));
        }
        p.restore();
    };
}

Painter chevron(Direction direction, QColor colour, qreal penRatio)
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF sq = centredSquare(r);
        // The points are offsets from the centre in parts of the square's side. At 100 px, Down
        // runs from (-26, -12) to (0, 14) and (26, -12). It is an open line, so no base is drawn.
        const qreal u = sq.width();
        const QPointF c = sq.center();
        QPolygonF line;
        switch (direction) {
        case Direction::Down:
            line << c + QPointF(-0.26 * u, -0.12 * u) << c + QPointF(0, 0.14 * u) << c + QPointF(0.26 * u, -0.12 * u);
            break;
        case Direction::Up:
            line << c + QPointF(-0.26 * u, 0.12 * u) << c + QPointF(0, -0.14 * u) << c + QPointF(0.26 * u, 0.12 * u);
            break;
        case Direction::Left:
            line << c + QPointF(0.12 * u, -0.26 * u) << c + QPointF(-0.14 * u, 0) << c + QPointF(0.12 * u, 0.26 * u);
            break;
        case Direction::Right:
            line << c + QPointF(-0.12 * u, -0.26 * u) << c + QPointF(0.14 * u, 0) << c + QPointF(-0.12 * u, 0.26 * u);
            break;
        }
        p.setPen(roundPen(colour, u * penRatio));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
    };
}

Painter stepButton(Direction direction, bool enabled)
{
    return [=](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? kStepButton : QColor(41, 41, 45));
        p.drawRoundedRect(r, 2, 2);
        // Builds the triangle painter and runs it at once on the same rectangle, on top of the
        // rounded plate. The disabled arrow is the same white at about 30 percent alpha.
        triangle(direction, enabled ? QColor(255, 255, 255, 230) : QColor(255, 255, 255, 77), 0.5, 0.36)(p, r);
    };
}

Painter checkMark(QColor colour, qreal penRatio)
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF sq = centredSquare(r);
        drawCheck(p, sq, sq.width() * penRatio, colour);
    };
}

// Combines three independent choices: the set decides measures and the shape of the mixed mark,
// the kind decides what is drawn, and the state decides the accent.
Painter checkBox(CheckSet set, CheckKind kind, State state)
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF sq = centredSquare(r);
        const qreal u = sq.width() / 32.0;
        const qreal radius = (set == CheckSet::Light ? 4.0 : 2.5) * u;
        const qreal border = (set == CheckSet::Light ? 1.5 : 2.0) * u;
        const QRectF box = sq.adjusted(5 * u, 5 * u, -5 * u, -5 * u);
        // An outline is centred on its path, so it is drawn on a box smaller by half the border.
        // At 32 px with the light set the box runs from 5 to 27 and the path starts at 5.75; the
        // 1.5-px pen reaches back to 5, so outlined and filled boxes cover the same area.
        const QRectF inner = box.adjusted(border / 2, border / 2, -border / 2, -border / 2);

        QColor accent = kAccent;
        if (state == State::Hover)
            accent = kAccentHover;
        else if (state == State::Pressed)
            accent = kAccentPressed;

        switch (kind) {
        case CheckKind::Checked:
            p.setPen(Qt::NoPen);
            p.setBrush(accent);
            p.drawRoundedRect(box, radius, radius);
            drawCheck(p, box, (set == CheckSet::Light ? 2.4 : 3.0) * u, Qt::white);
            break;
        case CheckKind::Unchecked: {
            // An empty box at rest has a grey edge and takes the accent only on hover or press.
            // The other two kinds show the accent in every state.
            const QColor edge = state == State::Normal ? QColor(134, 134, 144) : accent;
            p.setPen(QPen(edge, border));
            p.setBrush(state == State::Pressed ? QColor(44, 46, 50) : kField);
            p.drawRoundedRect(inner, radius, radius);
            break;
        }
        case CheckKind::Mixed:
            p.setPen(QPen(accent, border));
            p.setBrush(kField);
            p.drawRoundedRect(inner, radius, radius);
            p.setPen(Qt::NoPen);
            p.setBrush(accent);
            if (set == CheckSet::Light) {
                // The box is 22 units wide, so the light set gets a centred square of 22 - 12 = 10
                // units. The other set gets a bar of 22 - 10 = 12 by 3 units.
                const QRectF dot = box.adjusted(6 * u, 6 * u, -6 * u, -6 * u);
                p.drawRoundedRect(dot, 1.5 * u, 1.5 * u);
            } else {
                const QRectF bar(box.left() + 5 * u, box.center().y() - 1.5 * u, box.width() - 10 * u, 3 * u);
                p.drawRoundedRect(bar, 1.5 * u, 1.5 * u);
            }
            break;
        }
    };
}

// Draws two chain links as overlapping outlined capsules. When `mixed` is set, the state has no
// effect and the links get two fixed, different colours.
Painter linkIndicator(State state, bool mixed)
{
    return [=](QPainter &p, const QRectF &r) {
        const qreal u = qMin(r.width(), r.height()) / 48.0;
        const QColor first = mixed ? kGlyph : glyphColour(state);
        const QColor second = mixed ? kAccent : glyphColour(state);
        p.save();
        p.translate(r.center());
        // The origin is now the centre, so the links can be described lying flat. Y points down,
        // so the negative angle lifts their right end.
        p.rotate(-45);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(first, 3.6 * u));
        // A corner radius of 6.5 is half the height of 13, which makes a capsule. The links span
        // -17 to 4 and -4 to 17 units, so they overlap by 8 in the middle.
        p.drawRoundedRect(QRectF(-17 * u, -6.5 * u, 21 * u, 13 * u), 6.5 * u, 6.5 * u);
        p.setPen(roundPen(second, 3.6 * u));
        p.drawRoundedRect(QRectF(-4 * u, -6.5 * u, 21 * u, 13 * u), 6.5 * u, 6.5 * u);
        p.restore();
    };
}

Painter backupMark()
{
    return [](QPainter &p, const QRectF &r) {
        const qreal u = qMin(r.width(), r.height()) / 20.0;
        p.setPen(QPen(kGlyph, 1.4 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(6.5 * u, 2.5 * u, 11 * u, 11 * u), 2 * u, 2 * u);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        // Filled after the outlined square, so it covers the part of that outline where the two
        // overlap and looks as if it lay in front.
        p.drawRoundedRect(QRectF(2 * u, 6 * u, 12 * u, 12 * u), 2 * u, 2 * u);
        // A small upward arrow: the copy kept in reserve.
        p.setPen(roundPen(Qt::white, 1.4 * u));
        p.drawLine(QPointF(8 * u, 15 * u), QPointF(8 * u, 9.5 * u));
        p.drawPolyline(QPolygonF({QPointF(5.5 * u, 12 * u), QPointF(8 * u, 9.5 * u), QPointF(10.5 * u, 12 * u)}));
    };
}

Painter colourWheel(bool withRim)
{
    return [withRim](QPainter &p, const QRectF &r) {
        // Drawn pixel by pixel so that the colour at every point matches the
        // picker's own mapping: its marker coordinates are 163/162 of the
        // image pixel, centred on (81, 81), with the rim at radius 81.
        const int w = int(r.width());
        const int h = int(r.height());
        // This format stores colours without alpha multiplied in, which matches the values that
        // QColor::rgba() returns and that are written straight into the rows below.
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        // For a width of 162 this is 163/162 and the radius is 81. Column 0 then maps to -81 and
        // column 161 to about 80.99, so the pixel columns span the whole marker range.
        const qreal toMarker = (w + 1.0) / w;
        const qreal radius = w / 2.0;
        const qreal centre = w / 2.0;
        for (int y = 0; y < h; ++y) {
            // Each pixel of this format is one 32-bit value, so a row can be written as an array
            // of QRgb.
            QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // Coverage of the disc by this pixel, for a smooth edge.
                const qreal gx = x + 0.5 - centre;
                const qreal gy = y + 0.5 - centre;
                const qreal edge = radius - std::sqrt(gx * gx + gy * gy);
                // A pixel whose centre lies exactly on the rim gets 0.5. Half a pixel further in
                // it is fully opaque, and half a pixel further out it is skipped and stays
                // transparent.
                const qreal alpha = qBound<qreal>(0.0, edge + 0.5, 1.0);
                if (alpha <= 0.0)
                    continue;
                // Colour and coverage use different coordinates on purpose: coverage needs the
                // pixel's centre, while the colour follows the marker's scale, so a colour read
                // back at the marker agrees with the picture.
                const qreal mx = x * toMarker - radius;
                const qreal my = y * toMarker - radius;
                QColor c = wheelColour(mx, my, radius);
                c.setAlphaF(alpha);
                line[x] = c.rgba();
            }
        }
        p.drawImage(r.topLeft(), img);
        if (withRim) {
            p.setPen(QPen(QColor(30, 30, 34, 200), 2.0));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(r.adjusted(1, 1, -1, -1));
        }
    };
}

Painter wheelMarker()
{
    return [](QPainter &p, const QRectF &r) {
        const QPointF c = r.center();
        // The three rings go dark, white, dark from the outside in, so the marker stands out on
        // light and dark colours alike. For a 16-px marker the radii are 7.5, 5.9 and 4.3.
        const qreal outer = qMin(r.width(), r.height()) / 2 - 0.5;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 20, 24, 220), 1.0));
        p.drawEllipse(c, outer, outer);
        p.setPen(QPen(Qt::white, 1.8));
        p.drawEllipse(c, outer - 1.6, outer - 1.6);
        p.setPen(QPen(QColor(20, 20, 24, 160), 1.0));
        p.drawEllipse(c, outer - 3.2, outer - 3.2);
    };
}

Painter luminanceArrow()
{
    return [](QPainter &p, const QRectF &r) {
        // Points left, at the strip beside it.
        QPolygonF tri;
        // The tip is at 18 percent of the width and the base at 85 percent. The 2.4-px outline
        // adds 1.2 px around this shape and rounds its corners.
        tri << QPointF(r.left() + 0.18 * r.width(), r.center().y())
            << QPointF(r.right() - 0.15 * r.width(), r.top() + 0.16 * r.height())
            << QPointF(r.right() - 0.15 * r.width(), r.bottom() - 0.16 * r.height());
        p.setPen(roundPen(QColor(30, 30, 34), 2.4));
        p.setBrush(QColor(245, 245, 248));
        p.drawPolygon(tri);
    };
}

Painter discFunctionFace()
{
    return [](QPainter &p, const QRectF &r) {
        const QPointF c = r.center();
        const qreal rad = qMin(r.width(), r.height()) * 0.34;
        QConicalGradient hue(c, 0);
        // Seven stops cover six hues. For i = 6 the remainder is 0, so the last stop repeats the
        // red of the first and the circle closes without a seam.
        for (int i = 0; i <= 6; ++i)
            hue.setColorAt(i / 6.0, QColor::fromHsvF((i % 6) / 6.0, 1.0, 1.0));
        p.setPen(Qt::NoPen);
        p.setBrush(hue);
        p.drawEllipse(c, rad, rad);
        QRadialGradient white(c, rad);
        // White fades from opaque at the centre to clear at the rim. Laid over the pure hues, it
        // gives the falling saturation of a colour wheel without computing single pixels.
        white.setColorAt(0.0, QColor(255, 255, 255, 255));
        white.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(white);
        p.drawEllipse(c, rad, rad);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
        p.drawEllipse(c, rad + 2, rad + 2);
    };
}

Painter sliderFunctionFace()
{
    return [](QPainter &p, const QRectF &r) {
        const qreal u = qMin(r.width(), r.height()) / 64.0;
        const QColor tracks[3] = {QColor(235, 60, 60), QColor(60, 200, 90), QColor(60, 110, 245)};
        // Knob positions as fractions of the track. With 40-unit tracks that start at 12, the
        // first knob sits at 12 + 0.68 * 40 = 39.2 units. The values are purely decorative.
        const qreal knobs[3] = {0.68, 0.38, 0.55};
        for (int i = 0; i < 3; ++i) {
            // The tracks lie at 20, 32 and 44 units, which is symmetrical about the middle of the
            // 64-unit grid.
            const qreal y = r.top() + (20 + 12 * i) * u;
            const QRectF track(r.left() + 12 * u, y - 2 * u, 40 * u, 4 * u);
            QLinearGradient g(track.topLeft(), track.topRight());
            g.setColorAt(0, QColor(40, 40, 44));
            g.setColorAt(1, tracks[i]);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRoundedRect(track, 2 * u, 2 * u);
            p.setBrush(Qt::white);
            p.setPen(QPen(QColor(30, 30, 34), 1.0 * u));
            p.drawEllipse(QPointF(track.left() + knobs[i] * track.width(), y), 4 * u, 4 * u);
        }
    };
}

Painter correctionMark(QColor colour)
{
    return [colour](QPainter &p, const QRectF &r) {
        // These insets are in pixels and do not grow with the rectangle, so the swatch takes all
        // the additional space in a larger one.
        const QRectF box = r.adjusted(3, 2, -3, -2);
        p.setPen(QPen(colour.darker(150), 1.0));
        p.setBrush(colour);
        // A 1-px line covers whole pixels when its path runs through their centres. The shift by
        // 0.5 keeps the outline crisp for rectangles with whole coordinates.
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    };
}

Painter previewMark()
{
    return [](QPainter &p, const QRectF &r) {
        const QRectF box = r.adjusted(3, 2, -3, -2);
        QLinearGradient g(box.topLeft(), box.topRight());
        // Hue runs once round from left to right, and the remainder makes the last stop equal to
        // the first, so both ends of the bar are red.
        for (int i = 0; i <= 6; ++i)
            g.setColorAt(i / 6.0, QColor::fromHsvF((i % 6) / 6.0, 0.85, 1.0));
        p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
        p.setBrush(g);
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    };
}

Painter folderUpload(State state)
{
    return [state](QPainter &p, const QRectF &r) {
        // The unit comes from the shorter side, but the right and bottom edges are measured from
        // the rectangle's own. In a wide rectangle the folder therefore gets wider, while the tab
        // and the pen keep their size.
        const qreal u = qMin(r.width(), r.height()) / 16.0;
        const QColor colour = glyphColour(state);
        QPainterPath folder;
        folder.moveTo(r.left() + 1.5 * u, r.top() + 3 * u);
        folder.lineTo(r.left() + 6 * u, r.top() + 3 * u);
        folder.lineTo(r.left() + 7.5 * u, r.top() + 4.5 * u);
        folder.lineTo(r.right() - 1.5 * u, r.top() + 4.5 * u);
        folder.lineTo(r.right() - 1.5 * u, r.bottom() - 2 * u);
        folder.lineTo(r.left() + 1.5 * u, r.bottom() - 2 * u);
        folder.closeSubpath();
        p.setPen(roundPen(colour, 1.2 * u));
        p.setBrush(Qt::NoBrush);
        p.drawPath(folder);
        const qreal cx = r.center().x();
        // Uses the pen set for the folder. At 16 x 16 the shaft rises from y 12 to y 7, where the
        // arrowhead's middle point meets it.
        p.drawLine(QPointF(cx, r.bottom() - 4 * u), QPointF(cx, r.top() + 7 * u));
        p.drawPolyline(QPolygonF({QPointF(cx - 2.2 * u, r.top() + 9.2 * u), QPointF(cx, r.top() + 7 * u),
                                  QPointF(cx + 2.2 * u, r.top() + 9.2 * u)}));
    };
}

Painter trashCan(State state)
{
    return [state](QPainter &p, const QRectF &r) {
        const qreal u = qMin(r.width(), r.height()) / 32.0;
        const QColor colour = glyphColour(state);
        // Horizontal positions count from the centre line and vertical ones from the top, so in a
        // wide rectangle the can stays in the middle and is not stretched.
        const qreal cx = r.center().x();
        p.setPen(roundPen(colour, 2 * u));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(cx - 10 * u, r.top() + 9 * u), QPointF(cx + 10 * u, r.top() + 9 * u));
        p.drawPolyline(QPolygonF({QPointF(cx - 4 * u, r.top() + 9 * u), QPointF(cx - 3 * u, r.top() + 5.5 * u),
                                  QPointF(cx + 3 * u, r.top() + 5.5 * u), QPointF(cx + 4 * u, r.top() + 9 * u)}));
        QPainterPath body;
        body.moveTo(cx - 8 * u, r.top() + 9 * u);
        body.lineTo(cx - 7 * u, r.top() + 26.5 * u);
        body.lineTo(cx + 7 * u, r.top() + 26.5 * u);
        body.lineTo(cx + 8 * u, r.top() + 9 * u);
        // The body is left open at the top on purpose, as the lid line drawn before lies at the
        // same height, 9 units down, and closes it.
        p.drawPath(body);
        p.drawLine(QPointF(cx - 3 * u, r.top() + 13 * u), QPointF(cx - 3 * u, r.top() + 22.5 * u));
        p.drawLine(QPointF(cx + 3 * u, r.top() + 13 * u), QPointF(cx + 3 * u, r.top() + 22.5 * u));
    };
}

Painter documentTag()
{
    return [](QPainter &p, const QRectF &r) {
        const qreal u = qMin(r.width(), r.height()) / 36.0;
        // On a 36-px square the page spans 7 to 29 across and 3 to 33 down. The fold of 7 units
        // starts at x 22.
        const qreal l = r.left() + 7 * u, t = r.top() + 3 * u, rr = r.right() - 7 * u, b = r.bottom() - 3 * u;
        const qreal fold = 7 * u;
        QPainterPath page;
        page.moveTo(l, t);
        page.lineTo(rr - fold, t);
        page.lineTo(rr, t + fold);
        page.lineTo(rr, b);
        page.lineTo(l, b);
        page.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawPath(page);
        QPainterPath corner;
        // The flap fills the half of the fold square that touches the page. The outer half is left
        // out of both paths, so the background shows through at the cut corner.
        corner.moveTo(rr - fold, t);
        corner.lineTo(rr - fold, t + fold);
        corner.lineTo(rr, t + fold);
        corner.closeSubpath();
        p.setBrush(QColor(140, 162, 250));
        p.drawPath(corner);
        p.setPen(roundPen(QColor(255, 255, 255, 230), 1.8 * u));
        for (int i = 0; i < 3; ++i) {
            const qreal y = t + (14 + 5 * i) * u;
            // The lines lie at 17, 22 and 27 units. The first two end 4.5 units before the page
            // edge and the last one 9, like the short last line of a paragraph.
            p.drawLine(QPointF(l + 4.5 * u, y), QPointF(rr - (i == 2 ? 9 : 4.5) * u, y));
        }
    };
}

Painter screen()
{
    return [](QPainter &p, const QRectF &r) {
        const qreal u = qMin(r.width(), r.height()) / 48.0;
        // The panel is 38 of 48 units wide with 5 on each side. On a wider rectangle it stays at
        // the left, while the stand follows the centre, so the two line up on a square one.
        const QRectF panel(r.left() + 5 * u, r.top() + 8 * u, 38 * u, 25 * u);
        QLinearGradient g(panel.topLeft(), panel.bottomRight());
        g.setColorAt(0, QColor(47, 84, 235, 200));
        g.setColorAt(1, QColor(30, 103, 211, 120));
        p.setPen(roundPen(QColor(230, 230, 235), 2.2 * u));
        p.setBrush(g);
        p.drawRoundedRect(panel, 2.5 * u, 2.5 * u);
        const qreal cx = r.center().x();
        p.drawLine(QPointF(cx, panel.bottom() + 1 * u), QPointF(cx, r.top() + 39 * u));
        p.drawLine(QPointF(cx - 8 * u, r.top() + 40 * u), QPointF(cx + 8 * u, r.top() + 40 * u));
    };
}

Painter noSource()
{
    return [](QPainter &p, const QRectF &r) {
        // The unit comes from the width alone. The panel hangs from the top and the foot is placed
        // from the bottom, so the height decides how long the stand between them is.
        const qreal u = r.width() / 26.0;
        const QRectF panel(r.left() + 2 * u, r.top() + 1.5 * u, 22 * u, 13.5 * u);
        p.setPen(roundPen(QColor(150, 150, 158), 1.4 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(panel, 1.5 * u, 1.5 * u);
        const qreal cx = r.center().x();
        p.drawLine(QPointF(cx, panel.bottom()), QPointF(cx, r.bottom() - 2.5 * u));
        p.drawLine(QPointF(cx - 5 * u, r.bottom() - 1.5 * u), QPointF(cx + 5 * u, r.bottom() - 1.5 * u));
        p.setPen(roundPen(kError, 1.6 * u));
        // Painted last so that the red stroke crosses the panel. Both ends stop 4 units across and
        // 2 units down from the corners, which keeps them inside the frame.
        p.drawLine(panel.topLeft() + QPointF(4 * u, 2 * u), panel.bottomRight() - QPointF(4 * u, 2 * u));
    };
}

Painter multiColourSwatch()
{
    return [](QPainter &p, const QRectF &r) {
        const QRectF box = r.adjusted(1, 1, -1, -1);
        const QColor bands[5] = {QColor(226, 56, 56), QColor(250, 173, 20), QColor(49, 194, 124),
                                 QColor(47, 84, 235), QColor(160, 80, 220)};
        QPainterPath clip;
        clip.addRoundedRect(box, 3, 3);
        p.save();
        // The square-cornered bands are cut to the rounded box. The clip is dropped again before
        // the outline is drawn, or it would trim the outer part of that line.
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        const qreal w = box.width() / 5.0;
        for (int i = 0; i < 5; ++i) {
            p.setBrush(bands[i]);
            // Each band is half a pixel too wide and the next one paints over the excess, so no
            // background shines through at smoothed seams. The clip cuts off the excess of the
            // last band.
            p.drawRect(QRectF(box.left() + i * w, box.top(), w + 0.5, box.height()));
        }
        p.restore();
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    };
}

Painter roller(State state)
{
    return [state](QPainter &p, const QRectF &r) {
        // A vertical roller seen from the front: a capsule shaded like a
        // cylinder, with grip ridges across it.
        const qreal u = r.width() / 64.0;
        // At a width of 64 the body is 44 wide and its corner radius 22, so both ends are half
        // circles. Extra height lengthens the straight part.
        const QRectF body = r.adjusted(10 * u, 5 * u, -10 * u, -5 * u);
        const qreal radius = body.width() / 2;
        // The shading runs from top to bottom: dark at both ends and brightest halfway, which
        // makes the surface seem to curve away.
        QLinearGradient shade(body.topLeft(), body.bottomLeft());
        const QColor edge = state == State::Pressed ? QColor(24, 40, 110) : QColor(52, 52, 60);
        const QColor middle = state == State::Pressed ? QColor(47, 84, 235)
                              : state == State::Hover ? QColor(126, 126, 138)
                                                      : QColor(104, 104, 114);
        shade.setColorAt(0.0, edge);
        shade.setColorAt(0.5, middle);
        shade.setColorAt(1.0, edge);
        const QColor rim = state == State::Normal ? QColor(86, 86, 96) : glyphColour(state);
        p.setPen(QPen(rim, 2 * u));
        p.setBrush(shade);
        p.drawRoundedRect(body, radius, radius);

        p.setPen(QPen(QColor(255, 255, 255, state == State::Normal ? 45 : 70), 1.5 * u));
        const qreal step = 9 * u;
        // The ridges keep clear of the rounded ends by 80 percent of the radius, where the body
        // would be too narrow for them. For a 64 x 160 roller they start at y 22.6 and follow
        // every 9 px while below 137.4.
        for (qreal y = body.top() + radius * 0.8; y < body.bottom() - radius * 0.8; y += step)
            p.drawLine(QPointF(body.left() + 9 * u, y), QPointF(body.right() - 9 * u, y));
        p.setPen(QPen(QColor(0, 0, 0, 60), 1.0 * u));
        // A second set lies 1.6 units lower in faint black, so the light lines look raised by
        // their shadows.
        for (qreal y = body.top() + radius * 0.8 + 1.6 * u; y < body.bottom() - radius * 0.8; y += step)
            p.drawLine(QPointF(body.left() + 9 * u, y), QPointF(body.right() - 9 * u, y));
    };
}

Painter rollerHighlight()
{
    return [](QPainter &p, const QRectF &r) {
        const qreal u = r.width() / 64.0;
        const QRectF glow = r.adjusted(4 * u, 1 * u, -4 * u, -1 * u);
        const qreal radius = glow.width() / 2;
        QLinearGradient g(glow.topLeft(), glow.topRight());
        g.setColorAt(0.0, QColor(24, 144, 255, 30));
        g.setColorAt(0.5, QColor(24, 144, 255, 90));
        g.setColorAt(1.0, QColor(24, 144, 255, 30));
        p.setPen(QPen(QColor(24, 144, 255, 210), 3 * u));
        p.setBrush(g);
        // The path lies 5.5 units from the side and its 3-unit pen covers 4 to 7. The roller's own
        // rim begins at 9, so the glow forms a separate ring around it.
        p.drawRoundedRect(glow.adjusted(1.5 * u, 1.5 * u, -1.5 * u, -1.5 * u), radius, radius);
    };
}

// The host application's images.

Painter hostSpinner(int frame, int frameCount)
{
    return [=](QPainter &p, const QRectF &r) {
        const QRectF sq = centredSquare(r);
        const qreal pen = sq.width() * 0.1;
        // Half the pen plus 1.5 px keeps the stroke, and the round head placed on the ring, inside
        // the square.
        const QRectF ring = sq.adjusted(pen / 2 + 1.5, pen / 2 + 1.5, -pen / 2 - 1.5, -pen / 2 - 1.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 36), pen));
        p.drawEllipse(ring);

        // The head turns clockwise by one step per frame; the tail fades out
        // behind it over three quarters of the ring.
        const qreal head = 90.0 - frame * 360.0 / qMax(1, frameCount);
        const qreal span = 270.0;
        QConicalGradient sweep(ring.center(), head);
        sweep.setColorAt(0.0, kAccentHover);
        // A conical gradient runs counter-clockwise from its start angle, the same way as the arc
        // below. It is full at the head and clear at 270 / 360 = 0.75 of the turn.
        sweep.setColorAt(span / 360.0, QColor(47, 84, 235, 0));
        sweep.setColorAt(1.0, QColor(47, 84, 235, 0));
        QPainterPath arc;
        arc.arcMoveTo(ring, head);
        arc.arcTo(ring, head, span);
        // Flat ends are needed at the head: a round cap would reach past the start of the gradient
        // into its transparent end. The disc drawn at the tip rounds it off instead.
        p.setPen(QPen(QBrush(sweep), pen, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(arc);

        const qreal rad = qDegreesToRadians(head);
        // The sine is negated because screen y grows downwards while the angle is counted upwards.
        const QPointF tip = ring.center() + QPointF(std::cos(rad) * ring.width() / 2, -std::sin(rad) * ring.height() / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccentHover);
        p.drawEllipse(tip, pen / 2, pen / 2);
    };
}

Painter macClose(State state)
{
    return [state](QPainter &p, const QRectF &r) {
        const QRectF sq = centredSquare(r);
        // The disc takes 70 percent of the square, and the button area around it stays unpainted.
        const qreal d = sq.width() * 0.7;
        const QRectF disc(sq.center().x() - d / 2, sq.center().y() - d / 2, d, d);
        const QColor fill = state == State::Pressed ? QColor(191, 64, 57)
                            : state == State::Hover ? QColor(255, 112, 102)
                                                    : QColor(255, 95, 86);
        p.setPen(QPen(fill.darker(130), 1.0));
        p.setBrush(fill);
        p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
        // The cross shows while the pointer is over the button.
        if (state != State::Normal)
            drawCross(p, disc.center(), d * 0.2, qMax<qreal>(1.2, d * 0.1), QColor(77, 0, 0, 210));
    };
}

Painter circleDelete(State state)
{
    return [state](QPainter &p, const QRectF &r) {
        const QRectF disc = centredSquare(r).adjusted(0.5, 0.5, -0.5, -0.5);
        QColor fill(24, 24, 28, 210);
        QColor cross = kGlyph;
        if (state == State::Hover) {
            fill = kError;
            cross = Qt::white;
        } else if (state == State::Pressed) {
            fill = QColor(166, 18, 30);
            cross = QColor(255, 255, 255, 200);
        }
        // On hover and press the rim has alpha 0: the pen is still set, but nothing of it shows on
        // the red fill.
        p.setPen(QPen(QColor(255, 255, 255, state == State::Normal ? 70 : 0), 1.0));
        p.setBrush(fill);
        p.drawEllipse(disc);
        drawCross(p, disc.center(), disc.width() * 0.19, qMax<qreal>(1.2, disc.width() * 0.1), cross);
    };
}

Painter refreshArrow(State state)
{
    return [state](QPainter &p, const QRectF &r) {
        const QRectF sq = centredSquare(r);
        const qreal w = sq.width();
        const QColor colour = state == State::Hover     ? QColor(255, 255, 255)
                              : state == State::Pressed ? QColor(150, 150, 162)
                                                        : kGlyph;
        const qreal radius = w * 0.31;
        const QRectF ring(sq.center().x() - radius, sq.center().y() - radius, 2 * radius, 2 * radius);
        // Clockwise from the right, round the bottom and the top, ending at
        // the upper right with the arrowhead pointing on into the gap.
        const qreal from = 345.0;
        // From 345 degrees clockwise by 280 leads to 65 degrees at the upper right. The 80 degrees
        // left open hold the arrowhead.
        const qreal span = -280.0;
        QPainterPath arc;
        arc.arcMoveTo(ring, from);
        arc.arcTo(ring, from, span);
        p.setPen(roundPen(colour, w * 0.1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);

        const qreal end = qDegreesToRadians(from + span);
        const QPointF at = ring.center() + QPointF(std::cos(end) * radius, -std::sin(end) * radius);
        // A clockwise step lowers the angle, and differentiating (cos, -sin) in that direction
        // gives (sin, cos). At 65 degrees this is about (0.91, 0.42), to the right and slightly
        // down.
        const QPointF along(std::sin(end), std::cos(end));   // clockwise tangent
        const QPointF out(std::cos(end), -std::sin(end));    // away from the centre
        const qreal a = w * 0.17;
        QPolygonF head;
        // At a width of 100, a is 17: the tip lies 17 px ahead of the end of the arc, and the base
        // 6 px behind it and 34 px wide. The base sits behind so that it covers the round end of
        // the arc.
        head << at + along * a << at - along * (a * 0.35) + out * a << at - along * (a * 0.35) - out * a;
        p.setPen(roundPen(colour, w * 0.04));
        p.setBrush(colour);
        p.drawPolygon(head);
    };
}

Painter uploadArrow(QColor colour)
{
    return [colour](QPainter &p, const QRectF &r) {
        const GlyphGrid at = topLeftGrid(r, 16.0);
        const qreal u = at.u;
        p.setPen(roundPen(colour, 1.5 * u));
        p.setBrush(Qt::NoBrush);
        // The open tray comes first, then the shaft. Its upper end (8, 2.5) is also the middle
        // point of the head, so the strokes meet without a gap.
        p.drawPolyline(QPolygonF({at(2, 10), at(2, 13.5), at(14, 13.5), at(14, 10)}));
        p.drawLine(at(8, 10.5), at(8, 2.5));
        p.drawPolyline(QPolygonF({at(4.5, 6), at(8, 2.5), at(11.5, 6)}));
    };
}

Painter deviceBox(bool enabled)
{
    return [enabled](QPainter &p, const QRectF &r) {
        const GlyphGrid at = topLeftGrid(r, 22.0);
        const qreal u = at.u;
        const QColor line = enabled ? kGlyph : kGlyphOff;
        const QRectF body(at(2.5, 6.5), at(19.5, 15.5));
        p.setPen(QPen(line, 1.4 * u));
        // When disabled, the fill has alpha 0, so the background shows through the box just as if
        // it had no brush.
        p.setBrush(enabled ? QColor(255, 255, 255, 24) : QColor(0, 0, 0, 0));
        p.drawRoundedRect(body, 2 * u, 2 * u);
        // Three ports and a status light.
        p.setPen(Qt::NoPen);
        p.setBrush(line);
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(at(5 + 3 * i, 9.5), at(6.8 + 3 * i, 12.5)));
        p.setBrush(enabled ? kSuccess : QColor(90, 90, 96));
        p.drawEllipse(at(16, 11), 1.5 * u, 1.5 * u);
        p.setPen(roundPen(line, 1.4 * u));
        p.drawLine(at(5.5, 16.5), at(5.5, 18));
        p.drawLine(at(16.5, 16.5), at(16.5, 18));
    };
}

Painter monitor(bool online)
{
    return [online](QPainter &p, const QRectF &r) {
        const GlyphGrid at = topLeftGrid(r, 22.0);
        const qreal u = at.u;
        const QColor line = online ? kGlyph : kGlyphOff;
        const QRectF panel(at(2.5, 3.5), at(19.5, 14.5));
        if (online) {
            QLinearGradient g(panel.topLeft(), panel.bottomRight());
            g.setColorAt(0, QColor(47, 84, 235, 210));
            g.setColorAt(1, QColor(30, 103, 211, 130));
            p.setBrush(g);
        } else {
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(roundPen(line, 1.4 * u));
        p.drawRoundedRect(panel, 1.5 * u, 1.5 * u);
        p.drawLine(at(11, 15), at(11, 18));
        p.drawLine(at(7, 18.5), at(15, 18.5));
        if (!online) {
            // A red badge with a cross: no signal from this screen.
            const QPointF c = at(16.5, 15);
            // Drawn over the corner of the finished screen. The dark rim separates the red from
            // the frame, and with it the badge ends near 21.4 units, still inside the grid of 22.
            p.setPen(QPen(QColor(30, 30, 34), 1.2 * u));
            p.setBrush(kError);
            p.drawEllipse(c, 4.3 * u, 4.3 * u);
            drawCross(p, c, 1.7 * u, 1.3 * u, Qt::white);
        }
    };
}

Painter padlock(QColor colour)
{
    return [colour](QPainter &p, const QRectF &r) {
        // The smaller of the two scales makes the whole 20 x 19 grid fit in both directions. The
        // origin is then set so that the grid is centred: in a 40 x 19 rectangle u is 1 and the
        // lock starts 10 px from the left.
        const qreal u = qMin(r.width() / 20.0, r.height() / 19.0);
        const GlyphGrid at{QPointF(r.center().x() - 10 * u, r.center().y() - 9.5 * u), u};
        QPainterPath shackle;
        shackle.moveTo(at(6.5, 9));
        shackle.lineTo(at(6.5, 6));
        // The arc box is 7 units square with its middle at y 6, exactly where the left leg ends.
        // The sweep from 180 by -180 goes over the top to the right leg, so the path has no break.
        shackle.arcTo(QRectF(at(6.5, 2.5), at(13.5, 9.5)), 180, -180);
        shackle.lineTo(at(13.5, 9));
        p.setPen(roundPen(colour, 1.8 * u));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shackle);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // The body starts at 8.5 and the legs end at 9, so it covers their round ends.
        p.drawRoundedRect(QRectF(at(4, 8.5), at(16, 17.5)), 2 * u, 2 * u);
        // The keyhole is painted in a fixed dark tone and not cut out, so it looks the same on any
        // background and for any lock colour.
        p.setBrush(QColor(30, 30, 34));
        p.drawEllipse(at(10, 12.3), 1.4 * u, 1.4 * u);
        p.drawRect(QRectF(at(9.4, 12.5), at(10.6, 15)));
    };
}

} // namespace art
