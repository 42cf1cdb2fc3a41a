/*
 * Holds the fixed measures of the main window and works out sizes and places from them, all in
 * twips. It touches no widget: callers pass in the current size or screen and apply the result
 * themselves. The size functions depend on each other through their numbers, since
 * ArrangedWindowSize recognises an editor window by the exact widths that it and HugeWindowSize
 * hand out.
 */
#include "shell/WindowLayout.h"

namespace quorvane {

namespace {

// Stands for an unset cell, so the control keeps that measure from the layout before.
constexpr std::nullopt_t same = std::nullopt;

}  // namespace

// Built on the first call and shared afterwards. The Control names are the keys by which callers
// find the widgets, so a renamed row must be renamed there too. Huge sets only part of most rows
// and relies on an earlier layout for the rest: txtOperatorMsg stays 990 high after Large, but
// 1010 after Small.
const QList<LayoutRow>& LayoutTable()
{
    // Columns: Left, Top, Width, Height. The Small vertical scroll bar is 4455
    // high, taller than its 4215 canvas.
    static const QList<LayoutRow> table = {
        {"Picture1", {0, 0, 9015, 495}, {0, 0, 11295, 495}, {same, same, 14900, same}},
        {"Picture2", {0, 480, 6375, 4215}, {0, 480, 8655, 6255}, {same, same, 12220, 8280}},
        {"hsbMovePicHoriz", {0, 4680, 6135, 255}, {0, 6480, 8415, 255}, {same, 8500, 11970, same}},
        {"hsbMovePicVert",
         {6120, 480, 255, 4455},
         {8400, 480, 255, 6255},
         {11965, same, same, 8280}},
        {"txtOperatorMsg", {0, 4920, 6375, 1010}, {0, 6720, 8655, 990}, {same, 8750, 12250, same}},
        {"txtOperatorScreen",
         {0, 4920, 6375, 1010},
         {0, 6720, 8655, 990},
         {same, 8750, 12250, same}},
        {"txtTimeOut", {0, 5990, same, same}, {0, 7760, same, same}, {0, 9770, same, same}},
        {"lblScenes", {6360, 120, 1575, 375}, {8640, 120, 1575, 375}, {12220, same, same, same}},
        {"lblCount", {7850, 120, 1095, 495}, {10200, 120, 1095, 495}, {13780, same, same, same}},
        {"lstSceneNames",
         {6360, 480, 2655, 3960},
         {8640, 480, 2655, 3960},
         {12220, same, same, same}},
        {"lstSceneScreen",
         {6360, 480, 2655, 3960},
         {8640, 480, 2655, 3960},
         {12220, same, same, same}},
        {"lblinfo", {6480, 4440, 2175, 375}, {8760, 4440, 2175, 375}, {12460, same, same, same}},
        {"txtInfoRead",
         {6360, 4800, 2655, 1110},
         {8640, 4800, 2655, 2910},
         {12220, same, same, 4935}},
        {"txtInfoScreen",
         {6360, 4800, 2655, 1110},
         {8640, 4800, 2655, 2910},
         {12220, same, same, 4935}},
        {"frmSceneSave",
         {1440, 150, 3255, 3855},
         {2760, 1000, 3255, 3855},
         {4300, 2000, 3255, 3855}},
        {"FileTabs", {0, 5500, 9020, 855}, {0, 7300, 11300, 855}, {0, 9350, 14880, 855}},
    };
    return table;
}

// The same numbers as the width and height of Picture2 in the table, so the two must change
// together. Callers store them in 16 bits, which limits a measure to 32767.
TwipsSize PictureArea(SizeClass c)
{
    switch (c) {
    case SizeClass::Small:
        return {6375, 4215};
    case SizeClass::Large:
        return {8655, 6255};
    case SizeClass::Huge:
        break;
    }
    return {12220, 8280};
}

TwipsSize ArrangedWindowSize(bool small, TwipsSize current, double screenWidth)
{
    if (small) {
        // Only the widths of the other two editor sizes match. A window already 9165 wide keeps
        // its height, and a viewer 8730 wide is left alone.
        if (current.Width == 15000 || current.Width == 11460)
            return {9165, 7000};
        return current;
    }
    // Comes before the width tests, so on a screen of exactly 12000 even a viewer's size is
    // replaced.
    if (screenWidth == MinimumScreenWidth)
        return {11460, 8800};
    if (current.Width == 15000 || current.Width == 9165)
        return {11460, 8800};
    return current;
}

TwipsSize HugeWindowSize(bool locator)
{
    return {15000, locator ? 9300.0 : 10900.0};
}

// Without Huge the steps just alternate between Large and Small. Small leaves the switch and gets
// Large from the last line.
SizeClass NextSizeClass(SizeClass current, bool hugeAllowed)
{
    switch (current) {
    case SizeClass::Large:
        return hugeAllowed ? SizeClass::Huge : SizeClass::Small;
    case SizeClass::Huge:
        return SizeClass::Small;
    case SizeClass::Small:
        break;
    }
    return SizeClass::Large;
}

// The widths given here differ from the editor's 9165, 11460 and 15000, so ArrangedWindowSize does
// not take such a window for an editor. The Huge locator gets no window size and stays 15000 wide
// until the next step.
ViewerSize ViewerWindowSize(SizeClass c, bool locator)
{
    switch (c) {
    case SizeClass::Huge:
        if (locator)
            return {std::nullopt, 8400};  // the Huge layout already sized the window
        return {TwipsSize{12300, 10350}, std::nullopt};
    case SizeClass::Large:
        if (locator)
            return {TwipsSize{11450, 7250}, 6353};
        return {TwipsSize{8730, 8350}, std::nullopt};
    case SizeClass::Small:
        break;
    }
    if (locator)
        return {TwipsSize{9150, 5450}, 4553};
    return {TwipsSize{6450, 6600}, std::nullopt};
}

TwipsPoint CornerPlace(Corner corner, TwipsRect area, TwipsSize window)
{
    // In an area from 0 to 15000, a window 9165 wide gets 5835. One 16000 wide would get -1000,
    // and qMax brings it back to the area's left edge.
    const double right = qMax(area.Left, area.Left + area.Width - window.Width);
    const double bottom = qMax(area.Top, area.Top + area.Height - window.Height);
    switch (corner) {
    case Corner::UpperLeft:
        return {area.Left, area.Top};
    case Corner::UpperRight:
        return {right, area.Top};
    case Corner::LowerLeft:
        return {area.Left, bottom};
    case Corner::LowerRight:
        break;
    }
    return {right, bottom};
}

// Not limited to the screen: a window 15000 wide on a screen of 12000 gets a left edge of -1500.
TwipsPoint CenteredPlace(TwipsSize screen, TwipsSize window)
{
    return {(screen.Width - window.Width) / 2, (screen.Height - window.Height) / 2};
}

}  // namespace quorvane
