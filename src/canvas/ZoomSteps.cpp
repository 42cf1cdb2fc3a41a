#include "canvas/ZoomSteps.h"

#include "canvas/CanvasCoordinates.h"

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

BarRange ScrollRange(double imageExtent, qint16 viewportExtent)
{
    BarRange r;
    if (imageExtent > 32767) {
        r.Max = 32767;
        r.SmallChange = 328;
    } else {
        r.Max = RoundToInt16(imageExtent);
        r.SmallChange = RoundToInt16(imageExtent / 100.0);
    }
    r.Min = qint16(-viewportExtent);
    return r;
}

}  // namespace quorvane
