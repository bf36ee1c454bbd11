#pragma once

#include <tessera/tessera_global.h>

#include <QRectF>
#include <QSize>

namespace tessera {

// Fits a picture into an area without ever enlarging it: the scale factor and
// the rectangle the scaled picture occupies, centred in the area or anchored
// at its top-left corner. Stateless; every operation is static.
class TESSERA_EXPORT InputLayoutStrategy
{
public:
    // The smaller of the two area-to-picture ratios, at most 1.0; 0.0 for a
    // picture narrower or lower than one pixel or an area of no size.
    static double ratioq(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight);

    // The scaled picture centred in the area; `ratio` receives the factor.
    static QRectF pictureSourceRegion(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight,
                                      double& ratio);
    static QRectF pictureSourceRegion(const QSize& picture, const QSize& area, double& ratio);

    // The scaled picture at the area's top-left corner; `ratio` receives the factor.
    static QRectF inputPictureSourceRegion(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight,
                                           double& ratio);
};

} // namespace tessera
