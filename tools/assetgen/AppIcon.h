#pragma once

#include <QImage>
#include <QList>

namespace quorvane::assetgen {

// The program's icon at `size` pixels square: a picture with a red arrow pointing at it and, where
// there is room, a yellow tag. Transparent around a rounded tile.
QImage DrawAppIcon(int size);

// The sizes installed into the desktop's icon theme.
const QList<int>& AppIconSizes();

}  // namespace quorvane::assetgen
