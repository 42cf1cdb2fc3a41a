/*
 * Turns the stored, zoom-free corner of a canvas element into its place in the viewport and back,
 * and finds the corner for an element dropped on the picture. ScreenPlace and StoredPlace solve
 * the same equation in opposite directions. Both count in whole tenths of a twip; StoredPlace and
 * AddTenth fall back to plain doubles when an input does not fit that grid. The functions share no
 * state.
 */
#include "canvas/CanvasCoordinates.h"

#include "canvas/ArrowLooks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {

namespace {

// Tenths of a twip as a whole number; every place the canvas makes is one.
qint64 Tenths(double twips)
{
    return std::llround(twips * 10.0);
}

bool IsWholeTenths(double twips)
{
    // The slack of 1e-6 absorbs binary error in the product. The limit of 9.0e15 lies below 2^53,
    // up to which a double holds each whole number exactly.
    const double t = twips * 10.0;
    return std::isfinite(t) && std::fabs(t - std::nearbyint(t)) < 1e-6 && std::fabs(t) < 9.0e15;
}

qint32 HoldToInt32(double rounded)
{
    // NaN passes both range tests below, and converting it to an integer is undefined, so it is
    // caught first.
    if (std::isnan(rounded))
        return 0;
    if (rounded > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (rounded < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return qint32(rounded);
}

// n / d for whole numbers, rounded half to even without floating point.
qint64 DivideHalfEven(qint64 n, qint64 d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    qint64 q = n / d;
    qint64 r = n % d;
    // Division truncates toward zero: -25 / 10 gives q = -2, r = -5. This makes them -3 and 5, a
    // tie on an odd q, which then rounds to -2.
    if (r < 0) {  // floor division
        q -= 1;
        r += d;
    }
    if (2 * r > d || (2 * r == d && (q % 2 != 0)))
        q += 1;
    return q;
}

}  // namespace

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return whole;
}

qint32 RoundToInt32(double value)
{
    return HoldToInt32(RoundHalfEven(value));
}

TipOffset ArrowTipOffset(const QString& sizeText, const QString& direction)
{
    const qint16 side = ArrowSizeOf(sizeText).Side;
    const qint16 half = side / 2;
    if (direction == QLatin1String("Right"))
        return {side, half};
    if (direction == QLatin1String("Left"))
        return {0, half};
    if (direction == QLatin1String("Up"))
        return {half, 0};
    return {half, side};
}

double ScreenPlace(qint32 stored, int anchor, int zoomBuffer, qint32 scrollValue)
{
    const qint64 s = stored;
    // Stored 100, anchor 50, zoom 2 and scroll 30 give 1000 + 300 - 300 = 1000 tenths, so 100.0.
    const qint64 tenths = 10 * s + qint64(zoomBuffer) * (s + anchor) - 10 * qint64(scrollValue);
    return double(tenths) / 10.0;
}

std::optional<qint32> StoredPlace(double place, double pictureEdge, int anchor, int zoomBuffer)
{
    // Ten times the zoom factor, zero at a zoom buffer of -10.
    const qint64 d = 10 + qint64(zoomBuffer);
    if (d == 0)
        return std::nullopt;
    const double offset = place - pictureEdge;
    if (IsWholeTenths(offset)) {
        const qint64 n = Tenths(offset) - qint64(zoomBuffer) * anchor;
        const qint64 q = DivideHalfEven(n, d);
        return HoldToInt32(double(q));
    }
    const double factor = 1.0 + 0.1 * zoomBuffer;
    return RoundToInt32((offset - zoomBuffer * (anchor / 10.0)) / factor);
}

double AddTenth(double place, double amount)
{
    // Dividing by ten here tests that amount itself is whole, since it is added as a count of
    // tenths: 100 and 25 give 1025 tenths, 102.5.
    if (!IsWholeTenths(place) || !IsWholeTenths(amount / 10.0))
        return place + 0.1 * amount;
    return double(Tenths(place) + std::llround(amount)) / 10.0;
}

double SubtractTenth(double place, double amount)
{
    return AddTenth(place, -amount);
}

std::optional<QPointF> ArrowDropCorner(const QString& direction, double x, double y,
                                       double horizValue, double vertValue, double width,
                                       double height)
{
    const double px = x - horizValue;
    const double py = y - vertValue;
    std::optional<QPointF> corner;
    if (direction == QLatin1String("Right"))
        corner = QPointF(px - width, py - height / 2);
    if (direction == QLatin1String("Up"))
        corner = QPointF(px - width / 2, py);
    if (direction == QLatin1String("Left"))
        corner = QPointF(px, py - height / 2);
    if (direction == QLatin1String("Down"))
        corner = QPointF(px - width / 2, py - height);
    return corner;
}

QPointF TagDropCorner(double x, double y, double horizValue, double vertValue, double width,
                      double height)
{
    return {x - horizValue - width / 2, y - vertValue - height / 2};
}

}  // namespace quorvane
