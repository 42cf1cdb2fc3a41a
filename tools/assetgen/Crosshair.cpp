/*
 * Draws the crosshair as one path of four arms and a ring, then strokes that path twice, wide and
 * light before narrow and dark, so the light stroke is left showing as a rim on both sides.
 */
#include "Crosshair.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace quorvane::assetgen {

QImage DrawCrosshair(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    // Lines on pixel centres so the 1-pixel strokes stay crisp; the gap keeps the drop point clear.
    const qreal mid = size / 2 - 0.5 + 0.5 * (size % 2);
    // At size 32 mid is 15.5, the centre of pixel 15; the arms then begin 3.2 away from it and end
    // 14.5 away, at 1 and 30.
    const qreal gap = size / 10.0;
    const qreal reach = size / 2.0 - 1.5;
    const qreal ring = size * 0.22;

    QPainterPath cross;
    cross.moveTo(mid - reach, mid);
    cross.lineTo(mid - gap, mid);
    cross.moveTo(mid + gap, mid);
    cross.lineTo(mid + reach, mid);
    cross.moveTo(mid, mid - reach);
    cross.lineTo(mid, mid - gap);
    cross.moveTo(mid, mid + gap);
    cross.lineTo(mid, mid + reach);
    cross.addEllipse(QPointF(mid, mid), ring, ring);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(cross, QPen(QColor(255, 255, 255, 210), 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(cross, QPen(QColor(20, 20, 20), 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.fillRect(QRectF(mid - 0.5, mid - 0.5, 1, 1), QColor(200, 30, 30));
    painter.end();

    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace quorvane::assetgen
