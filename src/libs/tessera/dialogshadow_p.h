#pragma once

// The soft shadows of the dialogs and toasts. Qt's blur costs more the wider
// its radius, so every radius the library computes goes through here.

#include "tessera/private/bounds.h"

#include <QFontMetrics>
#include <QString>
#include <QtGlobal>

#include <algorithm>

namespace TesseraPrivate {

// The widest blur a shadow takes; beyond it a shadow looks no softer but
// costs more with every pixel.
constexpr int kMaxShadowBlur = 20;

// A blur radius within 0..kMaxShadowBlur (NaN and the infinities count as 0).
inline qreal shadowBlur(qreal radius)
{
    return std::clamp(tessera::bounds::finite(radius), qreal(0), qreal(kMaxShadowBlur));
}

// A frame margin that the dialogs add to host-given sizes: never negative,
// and small enough that twice of it added to an edge stays within int.
constexpr int frameMargin(int margin) { return tessera::bounds::spacing(margin); }

// The window edge of a frame whose visible part the host gives: the part
// plus the margin on both sides, within what a window of the library can
// paint (its shadow or background is drawn into a picture of that size).
constexpr int framedEdge(int edge, int margin)
{
    const int part = std::clamp(edge, 0, tessera::bounds::kMaxPictureEdge);
    return std::min(tessera::bounds::kMaxPictureEdge, part + 2 * frameMargin(margin));
}

// A one-line text as a window of the library shows it: whole while it is no
// wider than what the window can paint (`textWidth` is its measured width),
// otherwise cut there with an ellipsis, so that it stays readable from its
// start.
inline QString paintableLine(const QFontMetrics& metrics, const QString& text, int textWidth)
{
    if (textWidth <= tessera::bounds::kMaxPictureEdge)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, tessera::bounds::kMaxPictureEdge);
}

} // namespace TesseraPrivate
