/*
 * Paints an SVG file through a pixmap kept in QPixmapCache, so a repeated paint can skip parsing
 * and rendering.
 */
#include "svgpicture_p.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRect>
#include <QSvgRenderer>

namespace tessera::detail {

bool drawCachedSvg(QPainter& painter, const QString& path, const QRect& target, Qt::AspectRatioMode mode)
{
    // False means nothing was painted; an empty target or path below counts as done.
    if (painter.opacity() < 1.0)
        return false;
    if (target.isEmpty() || path.isEmpty())
        return true;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Device pixels: a 16x16 target at ratio 1.5 renders as 24x24.
    const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
    const QString key = QStringLiteral("tessera-svg|%1|%2x%3|%4").arg(path).arg(pixels.width()).arg(pixels.height()).arg(int(mode));
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(pixels);
        picture.fill(Qt::transparent);
        QSvgRenderer renderer(path);
        renderer.setAspectRatioMode(mode);
        // An unreadable file leaves the pixmap transparent, and that blank is cached too.
        if (renderer.isValid()) {
            QPainter picturePainter(&picture);
            renderer.render(&picturePainter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        }
        // Set only after rendering, because the painter above works in raw pixels.
        picture.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(target.topLeft(), picture);
    return true;
}

} // namespace tessera::detail
