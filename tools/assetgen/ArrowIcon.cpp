#include "ArrowIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QTransform>

namespace quorvane::assetgen {

namespace {

// The shape is laid out pointing right in a 64 x 64 box and turned and scaled from there.
constexpr qreal kBox = 64.0;
constexpr qreal kMid = kBox / 2;
constexpr qreal kOutline = 3.0;  // dark outline width
constexpr qreal kHalo = 1.25;    // light rim outside the outline

qreal RotationOf(Direction direction)
{
    switch (direction) {
    case Direction::Right:
        return 0;
    case Direction::Down:
        return 90;
    case Direction::Left:
        return 180;
    case Direction::Up:
        return 270;
    }
    return 0;
}

QPainterPath RightArrowInBox()
{
    // The nose is a short flat edge placed so the outline's outer side lies on the box edge: the
    // opaque tip then touches the icon's edge instead of fading out in a sub-pixel point.
    const qreal nose = kBox - kOutline / 2;
    const qreal noseHalf = 1.5;
    const qreal tail = 5.0;
    const qreal shaftHalf = 9.5;
    const qreal headHalf = 27.0;
    const qreal barb = 27.0;  // x of the head's back corners
    const qreal neck = 31.0;  // x where the head meets the shaft; past `barb` for a swept head

    QPainterPath path;
    path.moveTo(tail, kMid - shaftHalf);
    path.lineTo(neck, kMid - shaftHalf);
    path.lineTo(barb, kMid - headHalf);
    path.lineTo(nose, kMid - noseHalf);
    path.lineTo(nose, kMid + noseHalf);
    path.lineTo(barb, kMid + headHalf);
    path.lineTo(neck, kMid + shaftHalf);
    path.lineTo(tail, kMid + shaftHalf);
    path.closeSubpath();
    return path;
}

}  // namespace

QPainterPath ArrowShape(Direction direction, qreal side)
{
    QTransform turn;
    turn.translate(kMid, kMid);
    turn.rotate(RotationOf(direction));
    turn.translate(-kMid, -kMid);
    const QTransform scale = QTransform::fromScale(side / kBox, side / kBox);
    return scale.map(turn.map(RightArrowInBox()));
}

QImage DrawArrow(const QColor& fill, Direction direction, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    const qreal scale = size / kBox;
    const QPainterPath shape = ArrowShape(direction, size);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPen halo(QColor(255, 255, 255, 200), (kOutline + 2 * kHalo) * scale);
    halo.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(shape, halo);

    // Light from above whatever the direction: the gradient is laid in icon space, not shape space.
    QLinearGradient shade(0, 0, 0, size);
    shade.setColorAt(0.0, fill.lighter(140));
    shade.setColorAt(0.5, fill);
    shade.setColorAt(1.0, fill.darker(125));
    painter.fillPath(shape, shade);

    QPen outline(QColor(25, 25, 25), kOutline * scale);
    outline.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(shape, outline);
    painter.end();

    return image.convertToFormat(QImage::Format_ARGB32);
}

QString DirectionWord(Direction direction)
{
    switch (direction) {
    case Direction::Up:
        return QStringLiteral("up");
    case Direction::Down:
        return QStringLiteral("down");
    case Direction::Left:
        return QStringLiteral("left");
    case Direction::Right:
        return QStringLiteral("right");
    }
    return {};
}

}  // namespace quorvane::assetgen
