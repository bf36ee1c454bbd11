/*
 * Both placements take their size from the one factor ratioq() computes, so the rectangle and the
 * reported ratio agree; they differ in the origin, and the QSize overload forwards to the integer
 * one.
 */
#include "inputlayoutstrategy.h"

#include <QtGlobal>

namespace tessera {

double InputLayoutStrategy::ratioq(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight)
{
    if (pictureWidth < 1 || pictureHeight < 1)
        return 0.0;
    // The casts avoid integer division. A 200x100 picture in a 100x100 area gives min(0.5, 1.0) =
    // 0.5.
    const double ratio = qMin(double(areaWidth) / pictureWidth, double(areaHeight) / pictureHeight);
    // A negative area holds nothing; a negative factor would mirror the picture.
    return qBound(0.0, ratio, 1.0);
}

QRectF InputLayoutStrategy::pictureSourceRegion(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight,
                                                double& ratio)
{
    ratio = ratioq(pictureWidth, pictureHeight, areaWidth, areaHeight);
    const double w = pictureWidth * ratio;
    const double h = pictureHeight * ratio;
    // Half the leftover goes on each side: that picture becomes 100x50 and starts at (0, 25).
    return QRectF((areaWidth - w) * 0.5, (areaHeight - h) * 0.5, w, h);
}

QRectF InputLayoutStrategy::pictureSourceRegion(const QSize& picture, const QSize& area, double& ratio)
{
    return pictureSourceRegion(picture.width(), picture.height(), area.width(), area.height(), ratio);
}

QRectF InputLayoutStrategy::inputPictureSourceRegion(int pictureWidth, int pictureHeight, int areaWidth,
                                                     int areaHeight, double& ratio)
{
    ratio = ratioq(pictureWidth, pictureHeight, areaWidth, areaHeight);
    return QRectF(0.0, 0.0, pictureWidth * ratio, pictureHeight * ratio);
}

} // namespace tessera
