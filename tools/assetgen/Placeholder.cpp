#include "Placeholder.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

namespace quorvane::assetgen {

QImage DrawPlaceholder(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const qreal w = size.width();
    const qreal h = size.height();
    QRadialGradient backdrop(QPointF(w / 2, h * 0.45), w * 0.75);
    backdrop.setColorAt(0.0, QColor(0x8a, 0x97, 0xab));
    backdrop.setColorAt(1.0, QColor(0x5c, 0x68, 0x7c));
    painter.fillRect(QRectF(0, 0, w, h), backdrop);

    // A framed landscape sign, crossed through, above the words.
    const qreal u = h / 480.0;
    // At 640 by 480 the unit is 1 and the frame is 180 by 130 with its left edge at 230; at half
    // that height the sign is half as large.
    const QRectF frame(w / 2 - 90 * u, h * 0.22, 180 * u, 130 * u);
    const QColor ink(0xee, 0xf1, 0xf6);
    painter.setPen(QPen(ink, 6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 12 * u, 12 * u);

    QPainterPath hills;
    hills.moveTo(frame.left() + 18 * u, frame.bottom() - 18 * u);
    hills.lineTo(frame.left() + 70 * u, frame.top() + 55 * u);
    hills.lineTo(frame.left() + 105 * u, frame.top() + 90 * u);
    hills.lineTo(frame.left() + 125 * u, frame.top() + 70 * u);
    hills.lineTo(frame.right() - 18 * u, frame.bottom() - 18 * u);
    painter.drawPath(hills);
    painter.drawEllipse(QPointF(frame.right() - 42 * u, frame.top() + 36 * u), 13 * u, 13 * u);

    // A wider stroke in the backdrop's outer colour goes first, cutting a gap through frame and
    // hills so that the light slash drawn over it stands apart from them.
    painter.setPen(QPen(QColor(0x5c, 0x68, 0x7c), 14 * u, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(frame.bottomLeft() + QPointF(-12 * u, 12 * u),
                     frame.topRight() + QPointF(12 * u, -12 * u));
    painter.setPen(QPen(ink, 6 * u, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(frame.bottomLeft() + QPointF(-12 * u, 12 * u),
                     frame.topRight() + QPointF(12 * u, -12 * u));

    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(38 * u));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    // The caption hangs from the frame's bottom edge, so it moves with the sign.
    painter.drawText(QRectF(0, frame.bottom() + 34 * u, w, 60 * u), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("No picture"));
    painter.end();
    return image;
}

}  // namespace quorvane::assetgen
