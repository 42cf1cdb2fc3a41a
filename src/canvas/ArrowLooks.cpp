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

QString NormalArrowSize(const QString& sizeText)
{
    for (const char* known : {"75%", "125%", "200%"})
        if (sizeText == QLatin1String(known))
            return sizeText;
    return QStringLiteral("100%");
}

int ArrowSide(const QString& sizeText)
{
    if (sizeText == QLatin1String("75%"))
        return 360;
    if (sizeText == QLatin1String("125%"))
        return 600;
    if (sizeText == QLatin1String("200%"))
        return 960;
    return 480;
}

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
