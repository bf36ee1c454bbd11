#pragma once

// The look shared by the segmented switches: a dark rounded box with a lighter
// rounded highlight behind the chosen text segment.

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

namespace SegmentedSwitch {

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
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRect(0, 0, widget->width(), widget->height()), kBoxRadius, kBoxRadius);
}

inline void paintHighlight(QPainter& painter, const QRect& rect, const QColor& highlight)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(highlight);
    painter.drawRoundedRect(rect, kHighlightRadius, kHighlightRadius);
}

inline void paintText(QPainter& painter, const QRect& rect, const QString& text)
{
    painter.setPen(textColor());
    painter.drawText(rect, Qt::AlignCenter, text);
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
