#include "cachedpicture_p.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRect>
#include <QSvgRenderer>

namespace tessera::detail {

bool drawCachedSvg(QPainter& painter, const QString& path, const QRect& target, Qt::AspectRatioMode mode)
{
    if (painter.opacity() < 1.0)
        return false;
    if (target.isEmpty() || path.isEmpty())
        return true;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
    // The ratio is part of the key: one pixel size stands for different
    // logical sizes on screens of different ratios.
    const QString key = QStringLiteral("tessera-svg|%1|%2x%3|%4|%5")
                            .arg(path)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(int(mode))
                            .arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(pixels);
        picture.fill(Qt::transparent);
        QSvgRenderer renderer(path);
        renderer.setAspectRatioMode(mode);
        if (renderer.isValid()) {
            QPainter picturePainter(&picture);
            renderer.render(&picturePainter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        }
        picture.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(target.topLeft(), picture);
    return true;
}

bool drawScaledPicture(QPainter& painter, const QString& path, const QRect& target)
{
    if (target.isEmpty())
        return !QPixmap(path).isNull();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QString key =
        QStringLiteral("tessera-scaled|%1|%2x%3|%4").arg(path).arg(target.width()).arg(target.height()).arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        const QPixmap source(path);
        if (source.isNull())
            return false;
        // Drawn by a painter as the caller's painter would draw it, at the
        // device's ratio, so the copy holds the very pixels a direct
        // stretched draw gives.
        picture = QPixmap((QSizeF(target.size()) * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter picturePainter(&picture);
        picturePainter.setRenderHint(QPainter::SmoothPixmapTransform);
        picturePainter.drawPixmap(QRect(QPoint(0, 0), target.size()), source);
        picturePainter.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(target.topLeft(), picture);
    return true;
}

} // namespace tessera::detail
