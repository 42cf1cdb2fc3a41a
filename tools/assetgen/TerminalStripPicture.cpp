/*
 * Paints a terminal strip: sixteen numbered blocks on a rail between two cable ducts, with wires
 * running to them from above and below. DrawTerminalStrip works from back to front, so that the
 * ducts and blocks, painted last, hide the ends of the wires. KindOf decides for block and wire
 * alike, which keeps their colours in step. The tutorial places tags by this geometry, so moving
 * the strip means moving those tags.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "PictureKit.h"
#include "SamplePictures.h"

namespace quorvane::assetgen {

namespace {

const QColor kInk(0x22, 0x24, 0x28);
// The strip runs from x = 150 to 150 + 16 * 30 = 630 and from y = 230 to 380.
constexpr int kBlocks = 16;
constexpr qreal kBlockWidth = 30;
constexpr qreal kFirstBlock = 150;
constexpr qreal kBlockTop = 230;
constexpr qreal kBlockHeight = 150;

enum class Kind { Live, Neutral, Earth };

// The kinds repeat in groups of four: 0 and 1 are live, 2 is neutral, 3 is earth, 4 is live again.
Kind KindOf(int i)
{
    if (i % 4 == 3)
        return Kind::Earth;
    return i % 4 == 2 ? Kind::Neutral : Kind::Live;
}

// A slotted cable duct running across the picture.
void DrawDuct(QPainter& painter, const QRectF& duct)
{
    FillMetal(painter, duct, QColor(0x9c, 0xa0, 0xa4), 2);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4a, 0x4c, 0x50));
    // A slot is 10 wide, so stopping before right - 10 keeps the last one inside: in a duct from
    // 20 to 780 the slots start at 32, 56 and so on up to 752.
    for (qreal x = duct.left() + 12; x < duct.right() - 10; x += 24) {
        painter.drawRect(QRectF(x, duct.top(), 10, duct.height() * 0.28));
        painter.drawRect(QRectF(x, duct.bottom() - duct.height() * 0.28, 10, duct.height() * 0.28));
    }
    painter.setPen(QPen(QColor(0x6a, 0x6c, 0x70), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(duct);
    painter.restore();
}

void DrawWire(QPainter& painter, QPointF from, QPointF to, const QColor& colour, bool earth)
{
    QPainterPath wire;
    wire.moveTo(from);
    // The bend takes the sign of the run, so wires from above and from below both leave and arrive
    // vertically: 74.4 from y = 114 to 238, -74.4 from 496 to 372.
    const qreal bend = (to.y() - from.y()) * 0.6;
    wire.cubicTo(from + QPointF(0, bend), to - QPointF(0, bend), to);
    painter.save();
    // The strokes go from wide to narrow, so the shadow and the darker rim stay visible beside the
    // colour.
    painter.strokePath(wire, QPen(QColor(0, 0, 0, 60), 9, Qt::SolidLine, Qt::FlatCap));
    painter.strokePath(wire, QPen(colour.darker(150), 8, Qt::SolidLine, Qt::FlatCap));
    painter.strokePath(wire, QPen(colour, 6, Qt::SolidLine, Qt::FlatCap));
    if (earth) {
        QPen stripe(QColor(0x2a, 0x9a, 0x3a), 6, Qt::CustomDashLine, Qt::FlatCap);
        // Dash lengths count in pen widths, so 2 means 12 pixels here. The flat cap keeps the gaps
        // at that length.
        stripe.setDashPattern({2, 2});
        painter.strokePath(wire, stripe);
    }
    painter.strokePath(wire, QPen(QColor(255, 255, 255, 70), 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.restore();
}

void DrawBlock(QPainter& painter, int i)
{
    const QColor body = KindOf(i) == Kind::Neutral ? QColor(0x3a, 0x78, 0xc8)
                        : KindOf(i) == Kind::Earth ? QColor(0x3c, 0xa0, 0x48)
                                                   : QColor(0x9a, 0x9c, 0x9e);
    const QRectF box(kFirstBlock + i * kBlockWidth, kBlockTop, kBlockWidth, kBlockHeight);
    painter.save();
    QLinearGradient shade(box.topLeft(), box.topRight());
    shade.setColorAt(0.0, body.lighter(115));
    shade.setColorAt(0.7, body);
    shade.setColorAt(1.0, body.darker(150));
    painter.setPen(QPen(body.darker(200), 1));
    painter.setBrush(shade);
    painter.drawRect(box);
    if (KindOf(i) == Kind::Earth) {
        painter.setPen(QPen(QColor(0xf0, 0xd0, 0x20), 5));
        painter.drawLine(QPointF(box.center().x(), box.top() + 34),
                         QPointF(box.center().x(), box.bottom() - 34));
    }
    painter.restore();
    DrawScrew(painter, QPointF(box.center().x(), box.top() + 18), 8, 40 + i * 17);
    DrawScrew(painter, QPointF(box.center().x(), box.bottom() - 18), 8, 100 + i * 23);
    // Drawn after the earth stripe, whose middle it covers.
    DrawLabel(painter, QRectF(box.left() + 3, box.center().y() - 14, box.width() - 6, 28),
              QString::number(i + 1), 13, QColor(0xfa, 0xfa, 0xf6), kInk);
}

}  // namespace

QImage DrawTerminalStrip()
{
    // The pixels of a new QImage are undefined until the plate is painted over all of them.
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The galvanised mounting plate fills the view.
    FillMetal(painter, QRectF(image.rect()), QColor(0xc6, 0xc8, 0xc4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 18));
    for (int k = 0; k < 14; ++k)
        painter.drawEllipse(QPointF(60 * k % 800, 40 + 97 * k % 560), 40 + k % 5 * 12, 28);

    const QRectF topDuct(20, 28, 760, 96);
    const QRectF bottomDuct(20, 486, 760, 96);

    // The rail, end stops and the strip's name.
    const qreal railY = kBlockTop + kBlockHeight / 2;
    FillMetal(painter, QRectF(40, railY - 18, 720, 36), QColor(0xb8, 0xba, 0xbc), 2);
    painter.setPen(QPen(QColor(0x70, 0x72, 0x74), 1));
    painter.drawLine(QPointF(40, railY - 10), QPointF(760, railY - 10));
    painter.drawLine(QPointF(40, railY + 10), QPointF(760, railY + 10));
    const qreal stripEnd = kFirstBlock + kBlocks * kBlockWidth;
    // The end stops are 20 wide and stand 2 clear of the blocks: 128 to 148 and 632 to 652.
    for (const qreal x : {kFirstBlock - 22, stripEnd + 2}) {
        painter.setBrush(QColor(0x3a, 0x3c, 0x40));
        painter.drawRoundedRect(QRectF(x, kBlockTop + 20, 20, kBlockHeight - 40), 3, 3);
    }
    DrawLabel(painter, QRectF(60, railY - 20, 60, 40), QStringLiteral("X1"), 20,
              QColor(0xfa, 0xfa, 0xf6), kInk);
    DrawScrew(painter, QPointF(60, railY + 45), 7, 15);
    DrawScrew(painter, QPointF(740, railY - 45), 7, 75);

    const QColor live[] = {QColor(0x7a, 0x4a, 0x22), QColor(0x25, 0x25, 0x27),
                           QColor(0x8a, 0x8c, 0x8e)};
    const QColor neutral(0x2a, 0x6a, 0xc8);
    const QColor earthYellow(0xe8, 0xc8, 0x20);
    for (int i = 0; i < kBlocks; ++i) {
        const qreal x = kFirstBlock + i * kBlockWidth + kBlockWidth / 2;
        const Kind kind = KindOf(i);
        // Both live wires of a group get one colour, since i / 4 is the same for them; the fourth
        // group starts again with the first colour.
        const QColor colour = kind == Kind::Neutral ? neutral
                              : kind == Kind::Earth ? earthYellow
                                                    : live[(i / 4) % 3];
        const bool earth = kind == Kind::Earth;
        // Upper wires start further out than their block, lower ones further in: block 0 at x =
        // 165 has a fan of -82.25, so its wires start at 82.75 above and at 214.35 below.
        const qreal fan = (x - 400) * 0.35;
        DrawWire(painter, QPointF(x + fan, topDuct.bottom() - 10), QPointF(x, kBlockTop + 8),
                 colour, earth);
        if (i != 10)  // one terminal still waits for its outgoing wire
            DrawWire(painter, QPointF(x - fan * 0.6, bottomDuct.top() + 10),
                     QPointF(x, kBlockTop + kBlockHeight - 8), colour, earth);
    }
    // Wires start 10 pixels inside the ducts and end 8 inside the blocks, so both must be painted
    // after them.
    DrawDuct(painter, topDuct);
    DrawDuct(painter, bottomDuct);
    for (int i = 0; i < kBlocks; ++i)
        DrawBlock(painter, i);
    // The painter has to let go of the image before FinishLikePhoto works on it.
    painter.end();

    FinishLikePhoto(image, 303);
    return image;
}

}  // namespace quorvane::assetgen
