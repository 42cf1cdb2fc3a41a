#pragma once

#include <QtGlobal>

#include <optional>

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
// edge meets the viewport's far edge (Value = Min = -viewport). The range is
// never cut: every part of a phone photo, at any zoom, can be brought into
// view. A picture within 16 bits gets the very ranges it always had.
struct BarRange {
    qint32 Max = 0;
    qint32 Min = 0;
    qint32 SmallChange = 0;
    bool operator==(const BarRange&) const = default;
};
BarRange ScrollRange(double imageExtent, qint32 viewportExtent);

// The picture's extent at a zoom step: (10 + Z) / 10 of the natural extent,
// worked in tenths so that it equals what the steps reach one by one.
double ZoomedExtent(double natural, int zoomBuffer);

// Fit Picture: the largest zoom step at which the whole picture fits the
// viewport. A picture too large even at the smallest step gets the smallest
// step the un-zoom allows (never narrower than 15 twips). Nothing (nullopt)
// for a picture without a size.
std::optional<int> FitZoomBuffer(double pictureWidth, double pictureHeight, double viewportWidth,
                                 double viewportHeight);

// The bar value on one axis after a zoom step made by the user, from the
// value before it, the bar's small change and the picture's extent before and
// after the step. A picture larger than the viewport keeps the point under
// the viewport's centre where it was, and still covers the viewport. A
// smaller one moves by two small changes, right and down after a zoom, left
// and up after an un-zoom; an un-zoom leaves it whole in the viewport (left
// alone, nine un-zoom steps would walk a fresh photo out of view).
qint64 ValueAfterZoomStep(qint64 value, qint64 smallChange, int sign, double extentBefore,
                          double extentAfter, double viewport);

}  // namespace quorvane
