#include "AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ArrowIcon.h"

namespace quorvane::assetgen {

const QList<int>& AppIconSizes()
{
    static const QList<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

QImage DrawAppIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn on a 256 grid and scaled, so every size has the same shape.
    const qreal s = size / 256.0;
    painter.scale(s, s);

    // The tile.
    QLinearGradient tile(0, 0, 0, 256);
    tile.setColorAt(0, QColor(0x2f, 0x5d, 0x8a));
    tile.setColorAt(1, QColor(0x1b, 0x36, 0x55));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // The picture: sky, a hill and a sun on a white card.
    const QRectF card(36, 74, 184, 146);
    painter.setBrush(QColor(0xfa, 0xfa, 0xf6));
    painter.drawRoundedRect(card, 10, 10);
    const QRectF photo = card.adjusted(12, 12, -12, -12);
    QLinearGradient sky(photo.topLeft(), photo.bottomLeft());
    sky.setColorAt(0, QColor(0x8e, 0xc9, 0xf0));
    sky.setColorAt(1, QColor(0xd8, 0xee, 0xfb));
    painter.setBrush(sky);
    painter.drawRect(photo);
    painter.setBrush(QColor(0xff, 0xc8, 0x3d));
    painter.drawEllipse(QPointF(photo.left() + 38, photo.top() + 34), 17, 17);
    QPainterPath hill;
    hill.moveTo(photo.bottomLeft());
    hill.lineTo(photo.left(), photo.bottom() - 38);
    hill.quadTo(photo.left() + 70, photo.top() + 40, photo.right(), photo.bottom() - 52);
    hill.lineTo(photo.bottomRight());
    hill.closeSubpath();
    painter.setBrush(QColor(0x3f, 0x9b, 0x4a));
    painter.drawPath(hill);

    // A tag on the picture, where a tag can still be made out.
    if (size >= 32) {
        const QRectF tag(photo.left() + 10, photo.bottom() - 40, 70, 30);
        painter.setBrush(QColor(0xff, 0xe0, 0x4a));
        painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 4));
        painter.drawRoundedRect(tag, 5, 5);
        if (size >= 64) {
            painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 6, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(tag.left() + 14, tag.center().y()),
                             QPointF(tag.right() - 14, tag.center().y()));
        }
        painter.setPen(Qt::NoPen);
    }

    // The red arrow, pointing down at the picture: the program's own arrow shape.
    const QImage arrow = DrawArrow(QColor(0xe0, 0x22, 0x1b), Direction::Down, 256);
    painter.drawImage(QRectF(132, 20, 104, 104), arrow);
    return icon;
}

}  // namespace quorvane::assetgen
