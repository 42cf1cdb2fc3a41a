#pragma once

#include <QtGlobal>

namespace quorvane {

constexpr qint16 MaxZoomBuffer = 20;
constexpr qint16 MinZoomBuffer = -20;

// Zoom in stops at twenty steps (three times the natural size).
bool CanZoomIn(int zoomBuffer);
// Zoom out stops below -19 steps, or when taking off another tenth of the
// natural width would leave the picture narrower than 15 twips.
bool CanZoomOut(int zoomBuffer, double imageWidth, double pictureWidth);

// What a picture scroll bar allows for a picture extent: the picture can move
// until its far edge meets the viewport's near edge (Value = Max) and its near
// edge meets the viewport's far edge (Value = Min = -viewport). A bar holds
// 16-bit values, so a wider picture is cut at 32767 with a step of 328.
struct BarRange {
    qint16 Max = 0;
    qint16 Min = 0;
    qint16 SmallChange = 0;
    bool operator==(const BarRange&) const = default;
};
BarRange ScrollRange(double imageExtent, qint16 viewportExtent);

}  // namespace quorvane
