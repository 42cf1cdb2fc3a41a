/*
 * Paints an 800 by 600 picture of a distribution board with two rails of devices and a printed
 * circuit chart. DrawFuseBox works from back to front: wall, enclosure, cover, then the rails and
 * the chart. The upper rail is laid out by hand because its first two devices are two modules
 * wide, while the lower one goes through DrawRow; both end in DrawDevice. Positions derive from
 * the cover rectangle and the module width, and the circuit numbers on the strips must agree with
 * the order of the chart's names.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "PictureKit.h"
#include "SamplePictures.h"

namespace quorvane::assetgen {

namespace {

const QColor kInk(0x22, 0x24, 0x28);
const QColor kModuleWhite(0xf1, 0xf0, 0xea);
constexpr qreal kPitch = 36;  // one module width

// One DIN-rail device, its toggle up (on) or down (off).
void DrawDevice(QPainter& painter, QRectF box, bool on, const QString& rating,
                const QColor& toggle = QColor(0x2a, 0x2a, 0x2c))
{
    // The caller's pen, brush and font come back at the end, so devices can be drawn in a loop
    // without disturbing the code around them.
    painter.save();
    painter.setPen(QPen(QColor(0x9a, 0x99, 0x92), 1));
    QLinearGradient body(box.topLeft(), box.topRight());
    body.setColorAt(0.0, kModuleWhite.darker(108));
    body.setColorAt(0.5, kModuleWhite);
    body.setColorAt(1.0, kModuleWhite.darker(112));
    painter.setBrush(body);
    painter.drawRect(box);

    const QRectF slot(box.center().x() - 9, box.top() + 30, 18, 52);
    painter.setBrush(QColor(0x3a, 0x3a, 0x3c));
    painter.drawRoundedRect(slot, 3, 3);
    // The lever is 22 high in a slot of 52 and keeps a margin of 3 at whichever end it rests: on
    // puts its top 3 below the slot's top, off puts its bottom 3 above the slot's bottom.
    const QRectF lever(slot.left() + 2, on ? slot.top() + 3 : slot.bottom() - 25, slot.width() - 4,
                       22);
    painter.setBrush(toggle);
    painter.setPen(QPen(toggle.darker(170), 1));
    painter.drawRoundedRect(lever, 3, 3);
    painter.setPen(QPen(toggle.lighter(180), 1.5));
    painter.drawLine(lever.topLeft() + QPointF(3, 3), lever.topRight() + QPointF(-3, 3));

    // A state window: red when the contacts are closed, green when open.
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? QColor(0xd6, 0x2a, 0x20) : QColor(0x2a, 0xa0, 0x40));
    painter.drawRect(QRectF(box.center().x() - 5, box.top() + 12, 10, 8));

    painter.setPen(kInk);
    painter.setFont(SansFont(11, true));
    painter.drawText(QRectF(box.left(), box.bottom() - 34, box.width(), 16), Qt::AlignCenter,
                     rating);
    painter.restore();
}

// An ordinary device, always on, with a round button added on top, so the button has to be drawn
// second. In a box 72 wide the button spans 51 to 65 from the left, clear of the state window at
// 31 to 41.
void DrawRcd(QPainter& painter, QRectF box)
{
    DrawDevice(painter, box, true, QStringLiteral("RCD 30mA"), QColor(0x1f, 0x5f, 0xc8));
    painter.save();
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    painter.setBrush(QColor(0xf2, 0xc8, 0x2a));
    const QPointF test(box.right() - 14, box.top() + 16);
    painter.drawEllipse(test, 7, 7);
    painter.setFont(SansFont(9, true));
    painter.setPen(kInk);
    painter.drawText(QRectF(test.x() - 7, test.y() - 7, 14, 14), Qt::AlignCenter, "T");
    painter.restore();
}

// The cover with its window over one rail, the circuit strip above it.
void DrawRow(QPainter& painter, qreal top, qreal left, const QStringList& circuits, int firstNumber,
             int trippedIndex)
{
    // The window is as wide as the number of circuits, one module each. The number strip ends 6
    // above it, which leaves 3 free once the dark surround below takes its own 3.
    const QRectF window(left, top, circuits.size() * kPitch, 130);
    const QRectF strip(left, top - 30, window.width(), 24);
    painter.save();
    painter.setPen(QPen(QColor(0xa8, 0xa8, 0xa0), 1));
    painter.setBrush(QColor(0xfa, 0xf8, 0xee));
    painter.drawRect(strip);
    painter.setFont(SansFont(10));
    painter.setPen(kInk);
    for (int i = 0; i < circuits.size(); ++i) {
        const QRectF cell(left + i * kPitch, strip.top(), kPitch, strip.height());
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.drawText(cell, Qt::AlignCenter, QString::number(firstNumber + i));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x24, 0x24, 0x26));
    // The dark surround must come before the devices, which cover all of it except the 3-pixel
    // border.
    painter.drawRect(window.adjusted(-3, -3, 3, 3));
    painter.restore();

    for (int i = 0; i < circuits.size(); ++i) {
        const QRectF box(left + i * kPitch, top, kPitch, window.height());
        // The device at trippedIndex is drawn off and the others on; an index outside the list,
        // such as -1, leaves the whole row on.
        DrawDevice(painter, box, i != trippedIndex, circuits[i]);
    }
}

}  // namespace

QImage DrawFuseBox()
{
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient wall(0, 0, 0, 600);
    wall.setColorAt(0.0, QColor(0xe6, 0xe1, 0xd6));
    wall.setColorAt(1.0, QColor(0xc4, 0xbe, 0xb2));
    // A new QImage has undefined pixels, so this fill has to cover the whole image before anything
    // else is painted.
    painter.fillRect(image.rect(), wall);

    const QRectF box(70, 40, 660, 520);
    DropShadow(painter, box, 8, 22);
    FillMetal(painter, box, QColor(0xe4, 0xe3, 0xdd), 8);
    const QRectF cover = box.adjusted(24, 24, -24, -24);
    FillMetal(painter, cover, QColor(0xee, 0xed, 0xe8), 4);
    // FillMetal paints a surface without an outline, so the cover's edge is drawn separately, with
    // no brush to keep the metal visible.
    painter.setPen(QPen(QColor(0xb0, 0xaf, 0xa8), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(cover, 4, 4);
    for (const QPointF& p :
         {cover.topLeft() + QPointF(14, 14), cover.topRight() + QPointF(-14, 14),
          cover.bottomLeft() + QPointF(14, -14), cover.bottomRight() + QPointF(-14, -14)})
        DrawScrew(painter, p, 6, 60);

    DrawLabel(painter, QRectF(cover.left() + 40, cover.top() + 20, 220, 30),
              QStringLiteral("DISTRIBUTION BOARD DB-1"), 13, QColor(0x1f, 0x3d, 0x6b),
              QColor(0xf4, 0xf6, 0xfa));
    DrawLabel(painter, QRectF(cover.right() - 190, cover.top() + 20, 150, 30),
              QStringLiteral("230 V AC"), 15, QColor(0xf5, 0xc8, 0x00), kInk);

    // Top rail: main switch (two modules), residual-current device (two), then eight breakers.
    const qreal left = cover.left() + 30;
    // The cover spans x 94 to 706 from y 64, so left is 124 and the rail begins at y 174.
    const qreal topRail = cover.top() + 110;
    painter.setPen(QPen(QColor(0xa8, 0xa8, 0xa0), 1));
    painter.setBrush(QColor(0xfa, 0xf8, 0xee));
    painter.drawRect(QRectF(left, topRail - 30, 12 * kPitch, 24));
    painter.setPen(kInk);
    painter.setFont(SansFont(10, true));
    painter.drawText(QRectF(left, topRail - 30, 2 * kPitch, 24), Qt::AlignCenter,
                     QStringLiteral("MAIN"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x24, 0x24, 0x26));
    // Twelve modules are 432 wide and the devices 130 high; 3 more on each side gives 438 by 136,
    // the same border as in DrawRow.
    painter.drawRect(QRectF(left - 3, topRail - 3, 12 * kPitch + 6, 136));
    DrawDevice(painter, QRectF(left, topRail, 2 * kPitch, 130), true, QStringLiteral("63A"),
               QColor(0xc8, 0x20, 0x18));
    DrawRcd(painter, QRectF(left + 2 * kPitch, topRail, 2 * kPitch, 130));
    const QStringList upper = {"B16", "B16", "B10", "B10", "B20", "B32", "B16", "B6"};
    // The breakers start at module 4, after the main switch and the residual-current device take
    // two modules each.
    for (int i = 0; i < upper.size(); ++i)
        DrawDevice(painter, QRectF(left + (4 + i) * kPitch, topRail, kPitch, 130), true, upper[i]);
    // DrawDevice restores the painter to the state set before it, where the pen was off, so a pen
    // must be chosen again or the numbers would not show.
    painter.setPen(kInk);
    painter.setFont(SansFont(10));
    for (int i = 0; i < upper.size(); ++i) {
        painter.drawText(QRectF(left + (4 + i) * kPitch, topRail - 30, kPitch, 24), Qt::AlignCenter,
                         QString::number(1 + i));
    }

    // Numbering continues at 9 after the eight breakers above. Index 4 is therefore circuit 13,
    // the one switched off, and the chart lists it as a spare.
    DrawRow(painter, cover.top() + 320, left,
            {"B16", "B16", "B16", "B20", "B10", "B10", "B16", "B16", "B6", "B6", "B20", "B16"}, 9,
            4);

    // The circuit chart on the right of the cover.
    const QRectF chart(left + 12 * kPitch + 20, topRail - 30, 110, 330);
    painter.setPen(QPen(QColor(0xa8, 0xa8, 0xa0), 1));
    painter.setBrush(QColor(0xfd, 0xfc, 0xf6));
    painter.drawRect(chart);
    painter.setPen(kInk);
    painter.setFont(SansFont(11, true));
    painter.drawText(QRectF(chart.left(), chart.top() + 6, chart.width(), 18), Qt::AlignCenter,
                     QStringLiteral("CIRCUITS"));
    // The position in this list is the circuit number less one, so its 20 names must match the 8
    // breakers above and the 12 below. At 15 pixels a line, after a heading of 30, they fill the
    // chart's height of 330 exactly.
    const QStringList names = {"Lights GF",  "Lights 1F", "Kitchen",  "Oven",     "Sockets GF",
                               "Sockets 1F", "Boiler",    "Doorbell", "Pump 1",   "Pump 2",
                               "Heater",     "Fan",       "Spare",    "Outside",  "Garage",
                               "Alarm",      "Lab",       "Server",   "Workshop", "Spare"};
    painter.setFont(SansFont(10));
    for (int i = 0; i < names.size(); ++i) {
        painter.drawText(
            QRectF(chart.left() + 8, chart.top() + 30 + i * 15, chart.width() - 12, 15),
            Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1  %2").arg(i + 1, 2).arg(names[i]));
    }
    // FinishLikePhoto opens its own painter on the image, and an image can have only one active
    // painter at a time, so this one must end first.
    painter.end();

    FinishLikePhoto(image, 202);
    return image;
}

}  // namespace quorvane::assetgen
