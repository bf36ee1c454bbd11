#pragma once

// The look shared by the segmented switches: a dark rounded box with a lighter
// rounded highlight behind the chosen text segment.

#include "tessera/private/bounds.h"

#include <QColor>
#include <QPainter>
#include <QPixmapCache>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QtMath>

#include <cmath>
#include <cstring>

namespace SegmentedSwitch {

// Draws `rect` as a rounded rectangle (absolute radii) with the painter's
// opacity and antialiasing, from a picture drawn once per size, radius,
// colours and opacity and shared by every switch: the rounded shapes are the
// costly part of a switch's paint and change only with those inputs. The
// picture is drawn at an integer offset, so it holds the same pixels as the
// shape drawn in place. `line` (when valid) outlines the shape with a pen of
// `lineWidth`; otherwise there is no pen. Callers set their pen again
// before drawing anything else.
inline void drawRoundedFace(QPainter& painter, const QRect& rect, double radius, const QColor& fill,
                            const QColor& line = QColor(), double lineWidth = 0.0)
{
    const auto drawShape = [&](QPainter& p, const QRect& r) {
        if (line.isValid())
            p.setPen(QPen(line, lineWidth));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(r, radius, radius);
    };
    const int margin = line.isValid() ? int(qCeil(lineWidth / 2.0)) + 1 : 0;
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize logical(rect.width() + 2 * margin, rect.height() + 2 * margin);
    const QSize pixels(qCeil(logical.width() * dpr), qCeil(logical.height() * dpr));
    // Degenerate rectangles (Qt normalises them), huge ones and transformed
    // painters are drawn in place.
    if (rect.width() <= 0 || rect.height() <= 0 || pixels.width() > tessera::bounds::kMaxPictureEdge
        || pixels.height() > tessera::bounds::kMaxPictureEdge || painter.transform().type() != QTransform::TxNone
        || !std::isfinite(lineWidth) || lineWidth > tessera::bounds::kMaxPictureEdge) {
        drawShape(painter, rect);
        return;
    }

    struct Key {
        int width;
        int height;
        int margin;
        int fillValid;
        int lineValid;
        int antialiased;
        double dpr;
        double opacity;
        double radius;
        double lineWidth;
        quint64 fill;
        quint64 line;
    } key;
    std::memset(&key, 0, sizeof key); // no stray padding bytes in the key
    key.width = rect.width();
    key.height = rect.height();
    key.margin = margin;
    key.fillValid = fill.isValid();
    key.lineValid = line.isValid();
    key.antialiased = painter.testRenderHint(QPainter::Antialiasing);
    key.dpr = dpr;
    key.opacity = painter.opacity();
    key.radius = radius;
    key.lineWidth = line.isValid() ? lineWidth : 0.0;
    key.fill = fill.isValid() ? quint64(fill.rgba64()) : 0;
    key.line = line.isValid() ? quint64(line.rgba64()) : 0;
    const QString name = QStringLiteral("tessera.segmentedswitch.face.")
        + QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&key), int(sizeof key)).toHex());

    QPixmap face;
    if (!QPixmapCache::find(name, &face)) {
        face = QPixmap(pixels);
        face.setDevicePixelRatio(dpr);
        face.fill(Qt::transparent);
        QPainter facePainter(&face);
        facePainter.setRenderHint(QPainter::Antialiasing, key.antialiased);
        facePainter.setOpacity(key.opacity);
        drawShape(facePainter, QRect(QPoint(margin, margin), rect.size()));
        facePainter.end();
        QPixmapCache::insert(name, face);
    }
    const double opacity = painter.opacity();
    painter.setOpacity(1.0); // the face carries the opacity already
    painter.drawPixmap(rect.topLeft() - QPoint(margin, margin), face);
    painter.setOpacity(opacity);
}

inline QColor backgroundColor() { return QColor(50, 50, 61, 255); }
inline QColor highlightColor() { return QColor(92, 92, 102); }
inline QColor textColor() { return QColor(233, 233, 233); }
const int kInnerGap = 3;
const double kBoxRadius = 6.0;
const double kHighlightRadius = 4.0;

// Antialiasing, no pen, faded when disabled, and the box over the whole widget.
inline void paintBox(QPainter& painter, const QWidget* widget, const QColor& background)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(widget->isEnabled() ? 1.0 : 0.4);
    drawRoundedFace(painter, QRect(0, 0, widget->width(), widget->height()), kBoxRadius, background);
}

inline void paintHighlight(QPainter& painter, const QRect& rect, const QColor& highlight)
{
    drawRoundedFace(painter, rect, kHighlightRadius, highlight);
}

// Text in a solid colour at the painter's opacity. The fade is folded into
// the colour's alpha: the same pixels as drawn through the painter's
// opacity, but on the raster engine's fast glyph-blending path.
inline void drawFadedText(QPainter& painter, const QRect& rect, int flags, const QString& text, QColor color)
{
    const double opacity = painter.opacity();
    if (color.isValid() && opacity < 1.0) {
        color.setAlphaF(color.alphaF() * opacity);
        painter.setOpacity(1.0);
    }
    painter.setPen(color);
    painter.drawText(rect, flags, text);
    painter.setOpacity(opacity);
}

inline void paintText(QPainter& painter, const QRect& rect, const QString& text)
{
    drawFadedText(painter, rect, Qt::AlignCenter, text, textColor());
}

} // namespace SegmentedSwitch

#include <QVector>

namespace SegmentedSwitch {

// N segments of equal width side by side: the highlight behind segment
// `index`, the texts centred. Rebuilds `rects` (one per text) for the mouse
// handler. With no texts only the box shows; an index outside the list shows
// no highlight.
inline void paintSegments(QPainter& painter, const QWidget* widget, const QColor& background,
                          const QColor& highlight, int gap, const QVector<QString>& texts, QVector<QRect>& rects,
                          int index)
{
    paintBox(painter, widget, background);
    rects.clear();
    const int count = texts.size();
    if (count == 0)
        return;
    const int w = widget->width();
    const int h = widget->height();
    const int segment = qMax(0, (w - 2 * gap) / count);
    if (index >= 0 && index < count)
        paintHighlight(painter, QRect(gap + segment * index, gap, segment, h - 2 * gap), highlight);
    rects.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QRect rect(gap + i * segment, 0, segment, h);
        rects.append(rect);
        paintText(painter, rect, texts.at(i));
    }
}

// The first segment containing `pos` (edges included), or -1.
inline int segmentAt(const QVector<QRect>& rects, const QPoint& pos)
{
    for (int i = 0; i < rects.size(); ++i) {
        if (rects.at(i).contains(pos))
            return i;
    }
    return -1;
}

} // namespace SegmentedSwitch
