#pragma once

#include <QString>
#include <Qt>

class QPainter;
class QRect;

namespace tessera::detail {

// Paints the vector image at `path` into `target` as QSvgRenderer::render
// would with the given aspect-ratio mode, from a picture rendered once per
// path, size and mode (kept in QPixmapCache), so that a repaint neither parses
// nor rasterises the image again. Returns false, painting nothing, where the
// cached picture would not paint the same: under a painter opacity below 1
// the image's parts must blend one by one; the caller then renders itself.
bool drawCachedSvg(QPainter& painter, const QString& path, const QRect& target, Qt::AspectRatioMode mode);

// Paints the image file at `path` stretched into `target` with smooth
// scaling, as drawPixmap(target, QPixmap(path)) would, from a copy scaled once
// per path and size. Returns false when the image cannot be loaded.
bool drawScaledPicture(QPainter& painter, const QString& path, const QRect& target);

} // namespace tessera::detail
