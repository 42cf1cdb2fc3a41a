#pragma once

#include <QPointF>
#include <QString>

#include <optional>

namespace quorvane {

// A stored left or top of -1: the element has not been put on the picture yet.
constexpr qint16 NotPlaced = -1;

// Nearest integer, a half to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);
// Rounded half to even, then held to the signed 32-bit range, which holds any
// place on a picture the program can show.
qint32 RoundToInt32(double value);

// Offset of an arrow's tip from its top-left corner, in twips.
struct TipOffset {
    qint16 X = 0;
    qint16 Y = 0;
    bool operator==(const TipOffset&) const = default;
};
// By size ("75%", "125%", "200%", anything else 100 %) and direction ("Right",
// "Left", "Up", anything else down). Texts compare exactly.
TipOffset ArrowTipOffset(const QString& sizeText, const QString& direction);

// Where an element edge stands in the viewport. The stored edge S is the zoom-0
// picture coordinate of the element's corner; its anchor (S + a) scales with
// the picture by F = 1 + Z/10 while the element keeps its size, so the corner
// lands at F(S + a) - a = S + Z(S + a)/10, less the scroll value. Worked in
// whole tenths of a twip so that zoom steps and this formula agree exactly.
double ScreenPlace(qint32 stored, int anchor, int zoomBuffer, qint32 scrollValue);

// The inverse: S = ((place - pictureEdge) - Z a/10) / F, rounded half to even
// and held to 32 bits. Multiplying through by ten keeps it exact:
// S = (10 (place - pictureEdge) - Z a) / (10 + Z). No result at F = 0.
std::optional<qint32> StoredPlace(double place, double pictureEdge, int anchor, int zoomBuffer);

// One zoom step moves a place by a tenth of `amount` (an anchor's picture
// point, or the natural picture size). Counted in tenths of a twip, so that n
// steps out and n back return to the very same double.
double AddTenth(double place, double amount);
double SubtractTenth(double place, double amount);

// The corner that puts an arrow's tip on the drop point (x, y) given relative
// to the picture, whose corner is at minus the scroll values. Each direction
// test is made on its own; a direction that is none of the four moves nothing.
std::optional<QPointF> ArrowDropCorner(const QString& direction, double x, double y,
                                       double horizValue, double vertValue, double width,
                                       double height);
// A tag is centred on the drop point.
QPointF TagDropCorner(double x, double y, double horizValue, double vertValue, double width,
                      double height);

}  // namespace quorvane
