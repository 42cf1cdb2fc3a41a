#include "canvas/ZoomSteps.h"

#include "canvas/CanvasCoordinates.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

bool CanZoomIn(int zoomBuffer)
{
    return zoomBuffer < MaxZoomBuffer;
}

bool CanZoomOut(int zoomBuffer, double imageWidth, double pictureWidth)
{
    if (zoomBuffer < MinZoomBuffer + 1)
        return false;
    // In tenths, so that a width of exactly 15 twips after the step still counts.
    return imageWidth * 10.0 - pictureWidth >= 150.0 - 1e-9;
}

BarRange ScrollRange(double imageExtent, qint32 viewportExtent)
{
    BarRange r;
    r.Max = RoundToInt32(imageExtent);
    r.SmallChange = RoundToInt32(imageExtent / 100.0);
    r.Min = -viewportExtent;
    return r;
}

double ZoomedExtent(double natural, int zoomBuffer)
{
    return double(std::llround(natural * (10 + zoomBuffer))) / 10.0;
}

std::optional<int> FitZoomBuffer(double pictureWidth, double pictureHeight, double viewportWidth,
                                 double viewportHeight)
{
    if (!(pictureWidth > 0) || !(pictureHeight > 0))
        return std::nullopt;
    int smallest = MaxZoomBuffer;
    for (int z = MaxZoomBuffer; z > MinZoomBuffer; --z) {
        const double width = ZoomedExtent(pictureWidth, z);
        if (width < 15.0)
            break;
        smallest = z;
        if (width <= viewportWidth && ZoomedExtent(pictureHeight, z) <= viewportHeight)
            return z;
    }
    return smallest;
}

qint64 ValueAfterZoomStep(qint64 value, qint64 smallChange, int sign, double extentBefore,
                          double extentAfter, double viewport)
{
    if (extentAfter > viewport && extentBefore > 0) {
        // The picture point at the centre, p = value + viewport/2, scales with
        // the picture; the new value puts it back at the centre. The picture
        // still covers the whole viewport: no grey beside a large picture.
        const double centre = (double(value) + viewport / 2.0) * extentAfter / extentBefore;
        const qint64 kept = qint64(RoundHalfEven(centre - viewport / 2.0));
        return std::clamp(kept, qint64(0), qint64(std::floor(extentAfter - viewport)));
    }
    const qint64 moved = value + qint64(sign) * 2 * smallChange;
    if (sign > 0)
        return moved;
    // An un-zoom leaves the picture whole in the viewport: its left edge
    // (-value) not left of the viewport's, its right edge (extent - value) not
    // right of the viewport's.
    return std::clamp(moved, qint64(std::ceil(extentAfter - viewport)), qint64(0));
}

}  // namespace quorvane
