/*
 * Translates the colour, direction and size texts of an arrow's record into commands, element
 * sizes and icon file names. The functions keep no state, and the icon names all end in
 * ArrowIconFile, so its pattern is the one place that must match the files. Texts are compared
 * exactly, capitals included, and an unknown text mostly falls back to a default. The defaults
 * differ on purpose of use: an empty direction gives "red down arrow.ico" from ColourCommandIcon
 * but "black right arrow.ico" from BlinkBlackIcon, so the lookups cannot be merged.
 */
#include "canvas/ArrowLooks.h"

namespace quorvane {

namespace {

QString BlinkDirectionWord(const QString& direction)
{
    if (direction == QLatin1String("Up"))
        return QStringLiteral("up");
    if (direction == QLatin1String("Down"))
        return QStringLiteral("down");
    if (direction == QLatin1String("Left"))
        return QStringLiteral("left");
    return QStringLiteral("right");
}

}  // namespace

ArrowAction DirectionAction(const QString& direction)
{
    if (direction == QLatin1String("Down"))
        return ArrowAction::Down;
    if (direction == QLatin1String("Up"))
        return ArrowAction::Up;
    if (direction == QLatin1String("Left"))
        return ArrowAction::Left;
    return ArrowAction::Right;
}

ArrowAction ColourAction(const QString& colour)
{
    if (colour == QLatin1String("Green"))
        return ArrowAction::Green;
    if (colour == QLatin1String("Red"))
        return ArrowAction::Red;
    if (colour == QLatin1String("Blue"))
        return ArrowAction::Blue;
    return ArrowAction::Yellow;
}

const ArrowSize& ArrowSizeOf(const QString& sizeText)
{
    for (const ArrowSize& size : ArrowSizes)
        if (sizeText == QLatin1String(size.Text))
            return size;
    // Entry 1 is "100%" with 480 twips; reordering ArrowSizes would change this fallback.
    return ArrowSizes[1];
}

QString NormalArrowSize(const QString& sizeText)
{
    return QLatin1String(ArrowSizeOf(sizeText).Text);
}

int ArrowSide(const QString& sizeText)
{
    return ArrowSizeOf(sizeText).Side;
}

// The words are joined with single spaces: "red" and "up" give "red up arrow.ico".
QString ArrowIconFile(const QString& colourWord, const QString& directionWord)
{
    return colourWord + QLatin1Char(' ') + directionWord + QStringLiteral(" arrow.ico");
}

QString ColourCommandIcon(const QString& colourWord, const QString& direction)
{
    QString word = QStringLiteral("down");
    if (direction == QLatin1String("Left"))
        word = QStringLiteral("left");
    else if (direction == QLatin1String("Right"))
        word = QStringLiteral("right");
    else if (direction == QLatin1String("Up"))
        word = QStringLiteral("up");
    return ArrowIconFile(colourWord, word);
}

QString DirectionCommandIcon(const QString& directionWord, const QString& colour)
{
    // Stands for "Yellow" as well as for unknown colours, which is why the chain below has no
    // branch for it.
    QString word = QStringLiteral("yellow");
    if (colour == QLatin1String("Red"))
        word = QStringLiteral("red");
    else if (colour == QLatin1String("Green"))
        word = QStringLiteral("green");
    else if (colour == QLatin1String("Blue"))
        word = QStringLiteral("blue");
    return ArrowIconFile(word, directionWord);
}

QString NewArrowIcon(const QString& defaultColour)
{
    return DirectionCommandIcon(QStringLiteral("right"), defaultColour);
}

// Unlike the other lookups, an unknown colour gives no name at all, and the callers then leave the
// icon as it is. "Blue" with "Up" gives "Blue up arrow.ico".
std::optional<QString> BlinkColourIcon(const QString& colour, const QString& direction)
{
    QString word;
    if (colour == QLatin1String("Green"))
        word = QStringLiteral("green");
    else if (colour == QLatin1String("Blue"))
        word = QStringLiteral("Blue");
    else if (colour == QLatin1String("Red"))
        word = QStringLiteral("red");
    else if (colour == QLatin1String("Yellow"))
        word = QStringLiteral("yellow");
    else
        return std::nullopt;
    return ArrowIconFile(word, BlinkDirectionWord(direction));
}

QString BlinkBlackIcon(const QString& direction)
{
    return ArrowIconFile(QStringLiteral("black"), BlinkDirectionWord(direction));
}

}  // namespace quorvane
