#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quorvane {

// The arrow commands, numbered by their selectors.
enum class ArrowAction : qint16 {
    Add = 0,
    Green = 1,
    Red = 2,
    Yellow = 3,
    Down = 4,
    Up = 5,
    Left = 6,
    Right = 7,
    Blink = 8,
    Delete = 9,
    Blue = 10,
};

// The commands that give an arrow its stored direction and colour: any other
// direction text turns it right, any other colour makes it yellow.
ArrowAction DirectionAction(const QString& direction);
ArrowAction ColourAction(const QString& colour);

// The arrow sizes: the stored text and the side of the square element in twips.
struct ArrowSize {
    const char* Text;
    qint16 Side;
};
inline constexpr std::array<ArrowSize, 4> ArrowSizes{
    {{"75%", 360}, {"100%", 480}, {"125%", 600}, {"200%", 960}}};
// Any text other than "75%", "125%" and "200%" counts as "100%".
const ArrowSize& ArrowSizeOf(const QString& sizeText);
QString NormalArrowSize(const QString& sizeText);
int ArrowSide(const QString& sizeText);

// Icon files of the arrow folder. Colour words are the file names' lower-case
// ones ("red", "green", "yellow", "blue", "black").
QString ArrowIconFile(const QString& colourWord, const QString& directionWord);

// A colour command's icon: its own colour, turned by the arrow's direction
// ("Left", "Right", "Up", anything else down).
QString ColourCommandIcon(const QString& colourWord, const QString& direction);
// A direction command's icon: its own direction, in the arrow's colour ("Red",
// "Green", "Blue", anything else yellow).
QString DirectionCommandIcon(const QString& directionWord, const QString& colour);
// A new arrow points right in the default colour ("Red", "Green", "Blue",
// anything else yellow).
QString NewArrowIcon(const QString& defaultColour);

// The blink steps name the directions "Up", "Down", "Left" and anything else
// right. Their coloured icon exists only for "Green", "Blue", "Red" and
// "Yellow", and names blue with a capital B.
std::optional<QString> BlinkColourIcon(const QString& colour, const QString& direction);
QString BlinkBlackIcon(const QString& direction);

}  // namespace quorvane
