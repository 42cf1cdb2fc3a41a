#include "canvas/WheelSteps.h"

#include <QtGlobal>

namespace quorvane {

int WheelNotches::Add(int angleDelta)
{
    if ((angleDelta > 0 && Rest < 0) || (angleDelta < 0 && Rest > 0))
        Rest = 0;
    Rest += angleDelta;
    const int notches = Rest / WheelNotch;  // toward zero: the part of a notch waits
    Rest -= notches * WheelNotch;
    return notches;
}

int WheelScrolledValue(int value, int notches, int linesPerNotch, int smallChange, int minimum,
                       int maximum)
{
    // 64 bits: a fast wheel on a long picture must not wrap around.
    const qint64 moved = qint64(value) - qint64(notches) * linesPerNotch * smallChange;
    return int(qBound(qint64(minimum), moved, qint64(maximum)));
}

}  // namespace quorvane
