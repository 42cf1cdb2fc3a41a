/*
 * Supplies the surfaces, shadows, screws, labels and lettering that the pictures are assembled
 * from, and a finishing pass over the completed image. The drawing helpers take an open painter
 * and restore its state before returning. FinishLikePhoto takes the image itself and must run
 * last, after the caller's painter has ended. Grain comes from generators with explicit seeds, so
 * equal input gives equal texture.
 */
#include "PictureKit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace quorvane::assetgen {

QFont SansFont(qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Qt requires a pixel size above zero, so a tiny request such as 0.3, which rounds to 0,
    // becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

void FillMetal(QPainter& painter, const QRectF& rect, const QColor& base, qreal radius)
{
    QLinearGradient light(rect.topLeft(), rect.bottomLeft());
    light.setColorAt(0.0, base.lighter(112));
    light.setColorAt(1.0, base.darker(112));
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    painter.save();
    painter.fillPath(shape, light);
    // Clipping keeps the brushing lines, which run the full width, out of the rounded corners.
    painter.setClipPath(shape);
    // The seed comes from the rectangle's position, so surfaces in different places usually get
    // different grain; a corner at 70, 40 gives 1010.
    QRandomGenerator grain(quint32(rect.x() * 7 + rect.y() * 13));
    for (qreal y = rect.top(); y < rect.bottom(); y += 2) {
        const int alpha = grain.bounded(4, 14);
        painter.setPen(QColor(grain.bounded(2) ? 255 : 0, grain.bounded(2) ? 255 : 0,
                              grain.bounded(2) ? 255 : 0, alpha));
        painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    }
    painter.restore();
}

void DropShadow(QPainter& painter, const QRectF& rect, qreal radius, qreal spread)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    const int steps = 8;
    // Eight faint layers shrink towards the rectangle and add up, so the shadow is darkest close
    // to it. With a spread of 22 the largest reaches 11 left and 22 right, and further down than
    // up.
    for (int i = steps; i >= 1; --i) {
        const qreal grow = spread * i / steps;
        painter.setBrush(QColor(0, 0, 0, 10));
        painter.drawRoundedRect(rect.adjusted(-grow / 2, -grow / 3, grow, grow * 1.2),
                                radius + grow, radius + grow);
    }
    painter.restore();
}

void DrawScrew(QPainter& painter, QPointF centre, qreal radius, qreal slotDegrees)
{
    painter.save();
    QRadialGradient head(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    head.setColorAt(0.0, QColor(0xf2, 0xf2, 0xf0));
    head.setColorAt(1.0, QColor(0x7a, 0x7c, 0x80));
    painter.setPen(QPen(QColor(0x40, 0x42, 0x46), qMax(0.8, radius / 6)));
    painter.setBrush(head);
    painter.drawEllipse(centre, radius, radius);
    // Moving the origin to the centre first makes the slot turn about the middle of the screw.
    painter.translate(centre);
    painter.rotate(slotDegrees);
    painter.setPen(
        QPen(QColor(0x30, 0x30, 0x34), qMax(1.0, radius / 3.5), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(-radius * 0.75, 0), QPointF(radius * 0.75, 0));
    painter.restore();
}

void DrawLabel(QPainter& painter, const QRectF& rect, const QString& text, qreal pixelSize,
               const QColor& plate, const QColor& ink)
{
    painter.save();
    painter.setPen(QPen(plate.darker(150), 1));
    QLinearGradient face(rect.topLeft(), rect.bottomLeft());
    face.setColorAt(0.0, plate.lighter(108));
    face.setColorAt(1.0, plate.darker(106));
    painter.setBrush(face);
    painter.drawRoundedRect(rect, 3, 3);
    painter.setFont(SansFont(pixelSize, true));
    painter.setPen(ink);
    painter.drawText(rect, Qt::AlignCenter, text);
    painter.restore();
}

void FinishLikePhoto(QImage& image, quint32 seed)
{
    {
        QPainter painter(&image);
        const QRectF all = image.rect();
        // At 800 by 600 the radius is 600, so darkening starts 330 from the centre; a corner, 500
        // away, gets about two thirds of the full strength.
        QRadialGradient corners(all.center(), all.width() * 0.75);
        corners.setColorAt(0.55, QColor(0, 0, 0, 0));
        corners.setColorAt(1.0, QColor(0, 0, 0, 90));
        painter.fillRect(all, corners);
    }
    QRandomGenerator noise(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // One offset from -6 to 6 is shared by the three channels, so the grain changes
            // brightness and hardly the hue. The bounds below stop a channel from wrapping round.
            const int d = noise.bounded(-6, 7);
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + d, 255), qBound(0, qGreen(p) + d, 255),
                           qBound(0, qBlue(p) + d, 255));
        }
    }
}

}  // namespace quorvane::assetgen
