#pragma once

#include <QImage>

namespace quorvane::assetgen {

// The drag icon: a thin crosshair centred in a transparent square, dark on a light rim.
QImage DrawCrosshair(int size);

}  // namespace quorvane::assetgen
