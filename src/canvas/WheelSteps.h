#pragma once

namespace quorvane {

// A wheel turns in eighths of a degree, 120 to a notch.
constexpr int WheelNotch = 120;

// The notches of one use of the wheel (scrolling down, across, zooming). A
// high-resolution wheel or a touchpad sends parts of a notch, which add up
// until they make whole notches; turning back drops what had not made one.
class WheelNotches {
public:
    // The whole notches this turn completes: positive away from the user
    // (up, or left for a sideways wheel).
    int Add(int angleDelta);

private:
    int Rest = 0;
};

// A bar's value after notches of the wheel: each moves it by the desktop's
// lines per notch in small changes, as the wheel over the bar itself does; a
// notch away from the user moves toward the bar's start. The value stays in
// the bar's range.
int WheelScrolledValue(int value, int notches, int linesPerNotch, int smallChange, int minimum,
                       int maximum);

}  // namespace quorvane
