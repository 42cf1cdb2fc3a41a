/*
 * Paints an 800 x 600 picture of a pump station's control panel. DrawControlPanel() works from
 * back to front: wall, cabinet door, fittings, then the gauges, read-out, lamps, buttons and
 * switches through one helper for each kind of control. The helpers take a centre point in image
 * pixels and restore the painter's state before they return or draw their label. FinishLikePhoto()
 * comes last, over the finished drawing.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "PictureKit.h"
#include "SamplePictures.h"

namespace quorvane::assetgen {

namespace {

const QColor kInk(0x22, 0x24, 0x28);

// A dial gauge reading `value` on a 0..10 scale swept over 270 degrees.
void DrawGauge(QPainter& painter, QPointF c, qreal r, qreal value, const QString& title,
               const QString& unit)
{
    painter.save();
    // The gradient's centre lies up and to the left of the dial, which makes the light seem to
    // come from there. The lamps, buttons and knob below are shaded the same way.
    QRadialGradient bezel(c - QPointF(r / 3, r / 3), r * 1.6);
    bezel.setColorAt(0.0, QColor(0xf4, 0xf4, 0xf4));
    bezel.setColorAt(1.0, QColor(0x60, 0x64, 0x6a));
    painter.setPen(QPen(QColor(0x3a, 0x3c, 0x40), 1.5));
    painter.setBrush(bezel);
    painter.drawEllipse(c, r + 10, r + 10);
    painter.setBrush(QColor(0xfb, 0xfa, 0xf4));
    painter.drawEllipse(c, r, r);

    // Angles in screen degrees, clockwise from the right; the scale runs from lower left (135)
    // through the top to lower right (405).
    auto at = [&](qreal v, qreal radius) {
        // One unit of the scale is 270 / 10 = 27 degrees. Value 0 lies at 135, value 5 at 270,
        // which is straight up because y grows downwards, and value 10 at 405.
        const qreal a = qDegreesToRadians(135.0 + 27.0 * v);
        return c + QPointF(radius * qCos(a), radius * qSin(a));
    };
    QPainterPath redZone;
    // Path arcs count counter-clockwise, so the screen angles are negated. The zone starts at
    // value 8, as 8 * 27 = 216, and sweeps 2 * 27 = 54 degrees to the end of the scale. These
    // numbers must change together with those in at().
    redZone.arcMoveTo(QRectF(c.x() - r + 8, c.y() - r + 8, 2 * r - 16, 2 * r - 16), -(135 + 216));
    redZone.arcTo(QRectF(c.x() - r + 8, c.y() - r + 8, 2 * r - 16, 2 * r - 16), -(135 + 216), -54);
    painter.strokePath(redZone, QPen(QColor(0xd8, 0x2b, 0x22, 200), 7, Qt::SolidLine, Qt::FlatCap));

    painter.setFont(SansFont(r * 0.16, true));
    // Fifty steps of 0.2 cover the scale, and each fifth one gets a long mark and a numeral: i =
    // 35 is value 7.
    for (int i = 0; i <= 50; ++i) {
        const qreal v = i / 5.0;
        const bool major = i % 5 == 0;
        painter.setPen(QPen(kInk, major ? 2.2 : 1.0));
        painter.drawLine(at(v, r - 4), at(v, r - (major ? 16 : 10)));
        if (major) {
            const QPointF p = at(v, r - 28);
            painter.drawText(QRectF(p.x() - 14, p.y() - 10, 28, 20), Qt::AlignCenter,
                             QString::number(i / 5));
        }
    }
    painter.setFont(SansFont(r * 0.15));
    painter.drawText(QRectF(c.x() - r, c.y() + r * 0.32, 2 * r, r * 0.3), Qt::AlignCenter, unit);

    painter.setPen(QPen(QColor(0xc4, 0x1e, 0x16), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(at(value + 5, r * 0.18), at(value, r - 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(c, 6, 6);

    // Glass: a faint highlight over the upper half of the face.
    QLinearGradient glass(c - QPointF(0, r), c);
    glass.setColorAt(0.0, QColor(255, 255, 255, 70));
    glass.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(glass);
    painter.drawEllipse(c, r, r);
    painter.restore();

    // With r = 82 the label starts 22 pixels below the face and so 12 below the bezel, which is 10
    // wide.
    DrawLabel(painter, QRectF(c.x() - 70, c.y() + r + 22, 140, 26), title, 14,
              QColor(0x2c, 0x2e, 0x33), QColor(0xf0, 0xf0, 0xf0));
}

void DrawLamp(QPainter& painter, QPointF c, const QColor& colour, bool lit, const QString& text)
{
    painter.save();
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    QRadialGradient ring(c - QPointF(8, 8), 40);
    ring.setColorAt(0.0, QColor(0xe8, 0xe8, 0xe8));
    ring.setColorAt(1.0, QColor(0x70, 0x70, 0x74));
    painter.setBrush(ring);
    painter.drawEllipse(c, 30, 30);
    if (lit) {
        // The glow goes over the ring but under the lens. Its radius of 60 ends halfway to the
        // next lamp, as the lamps stand 120 apart.
        QRadialGradient glow(c, 60);
        glow.setColorAt(0.0, QColor(colour.red(), colour.green(), colour.blue(), 120));
        glow.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(c, 60, 60);
    }
    QRadialGradient lens(c - QPointF(7, 7), 28);
    // The factors are percentages: darker(260) divides the brightness by 2.6. An unlit lens
    // therefore keeps its hue and still shows which lamp it is.
    lens.setColorAt(0.0, lit ? colour.lighter(170) : colour.darker(110));
    lens.setColorAt(1.0, lit ? colour : colour.darker(260));
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    painter.setBrush(lens);
    painter.drawEllipse(c, 21, 21);
    painter.restore();
    DrawLabel(painter, QRectF(c.x() - 48, c.y() + 40, 96, 22), text, 13, QColor(0xf3, 0xf3, 0xee),
              kInk);
}

void DrawPushButton(QPainter& painter, QPointF c, const QColor& colour, const QString& text)
{
    painter.save();
    painter.setPen(QPen(QColor(0x25, 0x25, 0x25), 1.5));
    painter.setBrush(QColor(0x2e, 0x30, 0x33));
    painter.drawEllipse(c, 32, 32);
    // The cap is 8 pixels smaller in radius than the dark base, which stays visible as a collar
    // around it.
    QRadialGradient cap(c - QPointF(8, 10), 34);
    cap.setColorAt(0.0, colour.lighter(150));
    cap.setColorAt(1.0, colour.darker(140));
    painter.setBrush(cap);
    painter.drawEllipse(c, 24, 24);
    painter.restore();
    DrawLabel(painter, QRectF(c.x() - 48, c.y() + 42, 96, 22), text, 13, QColor(0xf3, 0xf3, 0xee),
              kInk);
}

void DrawSelector(QPainter& painter, QPointF c)
{
    painter.save();
    painter.setFont(SansFont(13, true));
    painter.setPen(kInk);
    const QStringList positions = {QStringLiteral("HAND"), QStringLiteral("OFF"),
                                   QStringLiteral("AUTO")};
    for (int i = 0; i < 3; ++i) {
        // The steps give -135 for HAND at the upper left, -90 for OFF straight up and -45 for AUTO
        // at the upper right.
        const qreal a = qDegreesToRadians(-135.0 + 45.0 * i);
        const QPointF p = c + QPointF(62 * qCos(a), 62 * qSin(a));
        painter.drawText(QRectF(p.x() - 30, p.y() - 10, 60, 20), Qt::AlignCenter, positions[i]);
    }
    painter.setPen(QPen(QColor(0x25, 0x25, 0x25), 1.5));
    painter.setBrush(QColor(0x34, 0x36, 0x3a));
    painter.drawEllipse(c, 38, 38);
    QRadialGradient knob(c - QPointF(10, 10), 44);
    knob.setColorAt(0.0, QColor(0x5a, 0x5c, 0x60));
    knob.setColorAt(1.0, QColor(0x12, 0x12, 0x14));
    painter.setBrush(knob);
    painter.drawEllipse(c, 30, 30);
    // The handle bar points at AUTO.
    painter.translate(c);
    // The angle is the one AUTO has in the loop above, so moving the words means changing it too.
    // From translate() on, coordinates are relative to the knob's centre, and restore() must come
    // before the label, which uses image coordinates.
    painter.rotate(-45);
    painter.setBrush(QColor(0x1c, 0x1c, 0x1e));
    painter.drawRoundedRect(QRectF(-34, -9, 68, 18), 8, 8);
    painter.setPen(QPen(QColor(0xf0, 0xf0, 0xf0), 3, Qt::SolidLine, Qt::RoundCap));
    // The bar is the same at both ends, so this light mark is what shows which end points.
    painter.drawLine(QPointF(14, 0), QPointF(28, 0));
    painter.restore();
    DrawLabel(painter, QRectF(c.x() - 60, c.y() + 48, 120, 22), QStringLiteral("MODE"), 13,
              QColor(0xf3, 0xf3, 0xee), kInk);
}

void DrawEmergencyStop(QPainter& painter, QPointF c)
{
    painter.save();
    painter.setPen(QPen(QColor(0x6a, 0x55, 0x00), 1.5));
    painter.setBrush(QColor(0xf5, 0xc8, 0x00));
    painter.drawEllipse(c, 70, 70);
    painter.setFont(SansFont(12, true));
    painter.setPen(kInk);
    // Both words stay clear of the button: their boxes begin 48 pixels from the centre, and the
    // button's radius is 44.
    painter.drawText(QRectF(c.x() - 70, c.y() - 66, 140, 18), Qt::AlignCenter,
                     QStringLiteral("EMERGENCY"));
    painter.drawText(QRectF(c.x() - 70, c.y() + 48, 140, 18), Qt::AlignCenter,
                     QStringLiteral("STOP"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    // Drawn before the button, so only the part shifted right and down remains visible as a
    // shadow.
    painter.drawEllipse(c + QPointF(4, 6), 44, 44);
    QRadialGradient mushroom(c - QPointF(14, 16), 60);
    mushroom.setColorAt(0.0, QColor(0xff, 0x7a, 0x6a));
    mushroom.setColorAt(0.6, QColor(0xd0, 0x1c, 0x12));
    mushroom.setColorAt(1.0, QColor(0x70, 0x08, 0x04));
    painter.setPen(QPen(QColor(0x50, 0x06, 0x04), 1.5));
    painter.setBrush(mushroom);
    painter.drawEllipse(c, 44, 44);
    painter.restore();
}

}  // namespace

QImage DrawControlPanel()
{
    // A new QImage has undefined pixels, so the wall has to fill the whole rectangle before
    // anything else is drawn.
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Plant-room wall behind the cabinet.
    QLinearGradient wall(0, 0, 800, 600);
    wall.setColorAt(0.0, QColor(0x8e, 0x90, 0x88));
    wall.setColorAt(1.0, QColor(0x5e, 0x60, 0x5a));
    painter.fillRect(image.rect(), wall);

    const QRectF door(48, 28, 704, 548);
    DropShadow(painter, door, 10, 26);
    FillMetal(painter, door, QColor(0xd2, 0xd3, 0xcd), 10);
    painter.setPen(QPen(QColor(0x8a, 0x8b, 0x86), 2));
    // Without this the inner frame would be filled with the current brush and cover the metal.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(door.adjusted(10, 10, -10, -10), 6, 6);
    for (const QPointF& p :
         {door.topLeft() + QPointF(24, 24), door.topRight() + QPointF(-24, 24),
          door.bottomLeft() + QPointF(24, -24), door.bottomRight() + QPointF(-24, -24)})
        DrawScrew(painter, p, 7, 30);
    // Hinges on the left, a key lock on the right.
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(QColor(0x5a, 0x5b, 0x5e));
    // The hinges reach from x = 38 to 54 and so straddle the door's left edge at 48.
    painter.drawRoundedRect(QRectF(38, 110, 16, 70), 4, 4);
    painter.drawRoundedRect(QRectF(38, 420, 16, 70), 4, 4);
    painter.setBrush(QColor(0x2a, 0x2a, 0x2c));
    painter.drawEllipse(QPointF(730, 300), 11, 11);
    painter.setBrush(QColor(0xb0, 0xb0, 0xb0));
    painter.drawRect(QRectF(728, 293, 4, 14));

    DrawLabel(painter, QRectF(250, 52, 300, 40), QStringLiteral("PUMP STATION 2"), 22,
              QColor(0x1f, 0x3d, 0x6b), QColor(0xf4, 0xf6, 0xfa));

    DrawGauge(painter, QPointF(200, 200), 82, 6.2, QStringLiteral("PRESSURE"),
              QStringLiteral("bar"));
    DrawGauge(painter, QPointF(420, 200), 82, 3.4, QStringLiteral("FLOW"), QStringLiteral("m³/h"));

    // Temperature read-out.
    painter.setPen(QPen(QColor(0x22, 0x22, 0x22), 2));
    painter.setBrush(QColor(0x1a, 0x1c, 0x1e));
    painter.drawRoundedRect(QRectF(565, 150, 150, 72), 6, 6);
    painter.setBrush(QColor(0x12, 0x2a, 0x18));
    painter.drawRect(QRectF(577, 162, 126, 48));
    painter.setFont(SansFont(32, true));
    painter.setPen(QColor(0x6c, 0xf0, 0x7a));
    // The text box ends at 697, six pixels before the edge of the green field at 703, which leaves
    // a margin for the right-aligned digits.
    painter.drawText(QRectF(577, 162, 120, 48), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("42.7"));
    DrawLabel(painter, QRectF(570, 232, 140, 26), QStringLiteral("TEMP °C"), 14,
              QColor(0x2c, 0x2e, 0x33), QColor(0xf0, 0xf0, 0xf0));

    // Only RUN is lit, which agrees with the selector standing at AUTO and the gauges showing
    // readings.
    DrawLamp(painter, QPointF(150, 380), QColor(0x2c, 0xd0, 0x3c), true, QStringLiteral("RUN"));
    DrawLamp(painter, QPointF(270, 380), QColor(0xff, 0xa8, 0x10), false,
             QStringLiteral("STANDBY"));
    DrawLamp(painter, QPointF(390, 380), QColor(0xe8, 0x20, 0x18), false, QStringLiteral("FAULT"));

    DrawPushButton(painter, QPointF(150, 490), QColor(0x1e, 0xa0, 0x38), QStringLiteral("START"));
    DrawPushButton(painter, QPointF(270, 490), QColor(0x2a, 0x2c, 0x30), QStringLiteral("STOP"));
    DrawPushButton(painter, QPointF(390, 490), QColor(0x1f, 0x5f, 0xc8), QStringLiteral("RESET"));

    DrawSelector(painter, QPointF(515, 395));
    DrawEmergencyStop(painter, QPointF(652, 478));
    // Ends the painting first, so that no painter is active on the image while FinishLikePhoto()
    // works on it.
    painter.end();

    FinishLikePhoto(image, 101);
    return image;
}

}  // namespace quorvane::assetgen
