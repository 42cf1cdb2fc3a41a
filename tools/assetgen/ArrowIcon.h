#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

namespace quorvane::assetgen {

enum class Direction { Up, Down, Left, Right };

// The arrow's outline inside a square of the given side, pointing the given way. The tip sits on
// the middle of the edge it points at, where the program's tip offsets expect it.
QPainterPath ArrowShape(Direction direction, qreal side);

// A square, transparent icon with the arrow filled in `fill`, a dark outline and a thin light halo,
// so it reads on dark and light photos alike.
QImage DrawArrow(const QColor& fill, Direction direction, int size);

// "up", "down", "left", "right": the direction word of the icon file names.
QString DirectionWord(Direction direction);

}  // namespace quorvane::assetgen
