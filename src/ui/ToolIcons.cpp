/*
 * Paints the tool bar pictures with vector shapes on a transparent 32 by 32 pixmap. MakeToolIcon
 * only wraps an engine that remembers which picture is wanted; the first paint or pixmap request
 * draws it, and later ones reuse the result. The shapes use fixed coordinates, so a change of
 * canvas size means changing them all.
 */
#include "ui/ToolIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quorvane {

namespace {

void Magnifier(QPainter& p, bool plus)
{
    p.setPen(QPen(QColor(40, 40, 40), 2.5));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QRectF(4, 4, 15, 15));
    p.setPen(QPen(QColor(40, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
    // The lens has its centre at 11.5 and a radius of 7.5. The handle starts about 8.5 from the
    // centre, so its round cap overlaps the rim and leaves no gap.
    p.drawLine(QPointF(17.5, 17.5), QPointF(26, 26));
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.drawLine(QPointF(8, 11.5), QPointF(15, 11.5));
    // The bar above is the minus sign; this upright one through the same centre turns it into a
    // plus.
    if (plus)
        p.drawLine(QPointF(11.5, 8), QPointF(11.5, 15));
}

void HorizontalArrow(QPainter& p, bool right, QColor fill)
{
    QPainterPath path;
    path.moveTo(4, 12);
    path.lineTo(16, 12);
    path.lineTo(16, 6);
    path.lineTo(28, 16);
    path.lineTo(16, 26);
    path.lineTo(16, 20);
    path.lineTo(4, 20);
    path.closeSubpath();
    if (!right) {
        // Maps x to 32 - x and keeps y: the tip at 28 moves to 4 and the tail at 4 to 28, so the
        // mirrored arrow fills the same span.
        QTransform mirror(-1, 0, 0, 1, 32, 0);
        path = mirror.map(path);
    }
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(fill);
    p.drawPath(path);
}

QPixmap DrawToolIcon(ToolIcon which)
{
    QPixmap pm(32, 32);
    // A new pixmap's contents are undefined, so it must be cleared before drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // There is no default: a value without a case would give an empty, transparent picture.
    switch (which) {
    case ToolIcon::Open:
        p.setPen(QPen(QColor(120, 90, 20), 1.5));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(3, 9, 24, 17));
        p.setBrush(QColor(250, 220, 120));
        // The front's lower corners, (3, 26) and (27, 26), are those of the rectangle behind it,
        // and its upper edge leans to the right.
        p.drawPolygon(QPolygonF({{3, 26}, {8, 14}, {30, 14}, {27, 26}}));
        break;
    case ToolIcon::Save:
        p.setPen(QPen(QColor(20, 40, 90), 1.5));
        p.setBrush(QColor(60, 100, 190));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 5, 14, 9));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(10, 19, 12, 8));
        break;
    case ToolIcon::Arrow:
        HorizontalArrow(p, true, QColor(220, 30, 30));
        break;
    // The braces are needed because f is initialised here and C++ forbids later case labels to
    // jump past that.
    case ToolIcon::Tag: {
        p.setPen(QPen(QColor(150, 0, 150), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 9, 26, 14));
        QFont f = p.font();
        // A size in pixels, unlike one in points, does not depend on the screen's resolution, so
        // the word keeps fitting its box.
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(255, 0, 255));
        p.drawText(QRectF(3, 9, 26, 14), Qt::AlignCenter, QStringLiteral("TAG"));
        break;
    }
    case ToolIcon::ZoomIn:
        Magnifier(p, true);
        break;
    case ToolIcon::ZoomOut:
        Magnifier(p, false);
        break;
    case ToolIcon::Revert: {
        p.setPen(QPen(QColor(30, 110, 40), 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // one starts at the top and runs 270 degrees round the left and bottom, leaving the upper
        // right quarter open.
        p.drawArc(QRectF(6, 7, 20, 20), 90 * 16, 270 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 110, 40));
        p.drawPolygon(QPolygonF({{16, 2}, {16, 13}, {9, 7.5}}));
        break;
    }
    case ToolIcon::Back:
        HorizontalArrow(p, false, QColor(70, 130, 200));
        break;
    case ToolIcon::Forward:
        HorizontalArrow(p, true, QColor(70, 130, 200));
        break;
    case ToolIcon::WindowSize:
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(3, 3, 26, 22));
        p.setBrush(QColor(90, 120, 200));
        p.drawRect(QRectF(3, 3, 26, 5));
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(QRectF(13, 13, 13, 9));
        break;
    case ToolIcon::Archive:
        p.setPen(QPen(QColor(90, 60, 30), 1.5));
        p.setBrush(QColor(190, 150, 100));
        p.drawRect(QRectF(4, 10, 24, 17));
        // Drawn second so that the lid, from 5 to 11, covers the box's upper edge at 10.
        p.drawRect(QRectF(2, 5, 28, 6));
        break;
    case ToolIcon::Search:
        Magnifier(p, false);
        break;
    }
    // Ends the painting before the pixmap is returned, so no painter is still active on it.
    p.end();
    return pm;
}

// Draws its picture when a button first paints it: the viewer hides most of
// the tool bar, and what it never shows costs nothing before its first paint.
class ToolIconEngine : public QIconEngine {
public:
    explicit ToolIconEngine(ToolIcon which) : Which(which) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn().pixmap(size, mode, state);
    }
    // The copy takes only the kind of picture and draws its own when first needed.
    QIconEngine* clone() const override { return new ToolIconEngine(Which); }

private:
    ToolIcon Which;
    QIcon Picture;  // the drawn picture; the style makes its disabled look
    const QIcon& Drawn()
    {
        // A null icon means not drawn yet. The reference returned is to a member, so it is good
        // only as long as the engine lives.
        if (Picture.isNull())
            Picture = QIcon(DrawToolIcon(Which));
        return Picture;
    }
};

}  // namespace

QIcon MakeToolIcon(ToolIcon which)
{
    // The icon takes ownership of the engine, so nothing else may delete it.
    return QIcon(new ToolIconEngine(which));
}

}  // namespace quorvane
