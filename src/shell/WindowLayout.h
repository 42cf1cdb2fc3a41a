#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace quorvane {

enum class SizeClass { Small, Large, Huge };

// One cell of the layout table: what a layout sets (unset = keep as it was).
struct LayoutPlace {
    std::optional<double> Left, Top, Width, Height;
};

struct LayoutRow {
    QString Control;
    LayoutPlace Small, Large, Huge;
    const LayoutPlace& For(SizeClass c) const
    {
        return c == SizeClass::Small ? Small : c == SizeClass::Large ? Large : Huge;
    }
};

// The fixed layout of the main window's controls per size class, in twips.
const QList<LayoutRow>& LayoutTable();

struct TwipsSize {
    double Width = 0;
    double Height = 0;
    bool operator==(const TwipsSize&) const = default;
};
struct TwipsPoint {
    double Left = 0;
    double Top = 0;
    bool operator==(const TwipsPoint&) const = default;
};

// The picture viewport of a size class.
TwipsSize PictureArea(SizeClass c);

// The window size after laying out Small or Large: the editor sizes replace
// the other editor sizes, any other size (a viewer's) is kept.
TwipsSize ArrangedWindowSize(bool small, TwipsSize current, double screenWidth);

// The editor size of the Huge layout; the locator viewer is lower.
TwipsSize HugeWindowSize(bool locator);

// The class the Window Size button steps to: Large, Huge, Small, Large. Huge is
// passed over on a screen too narrow for it.
SizeClass NextSizeClass(SizeClass current, bool hugeAllowed);

// The viewer's window after a Window Size step, and the scene list height in
// the locator viewer (unset: the list keeps its height).
struct ViewerSize {
    std::optional<TwipsSize> Window;
    std::optional<double> ListHeight;
};
ViewerSize ViewerWindowSize(SizeClass c, bool locator);

struct TwipsRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// The window's outer place (its frame, title bar included) in a corner of the
// screen's available area. A window larger than the area keeps its top left,
// and so its title bar, inside it.
enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
TwipsPoint CornerPlace(Corner corner, TwipsRect area, TwipsSize window);
TwipsPoint CenteredPlace(TwipsSize screen, TwipsSize window);

// Screens narrower than these end the program, or lose the Huge class.
constexpr double MinimumScreenWidth = 12000;
constexpr double HugeScreenWidth = 15360;

}  // namespace quorvane
