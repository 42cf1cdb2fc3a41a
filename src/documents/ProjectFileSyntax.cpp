/*
 * Turns raw bytes of a project file into keys, numbers and flags, and reports bad input through a
 * status or an empty optional. Both key functions use one table indexed by ProjectKey, one going
 * from key to text and the other from text to key. The number parsers share the sign and digit
 * helpers, and IsDecimalNumber decides which text ParseDecimal and ParseFlag accept as a number.
 * No state is kept between calls.
 */
#include "documents/ProjectFileSyntax.h"

#include <QByteArray>

#include <array>
#include <cstring>

namespace quorvane {

namespace {

// Each string's position must equal its ProjectKey value, so a key added to the enum needs its
// line at the same place here. A missing line still compiles: it shifts the later ones and leaves
// an empty view at the end.
constexpr std::array<QLatin1StringView, int(ProjectKey::Count)> KeyLines = {
    QLatin1StringView("*SceneName"),
    QLatin1StringView("*SceneText"),
    QLatin1StringView("*SceneTextFontName"),
    QLatin1StringView("*SceneTextFontSize"),
    QLatin1StringView("*SceneTextFontBold"),
    QLatin1StringView("*SceneTextFontItalic"),
    QLatin1StringView("*SceneTextFontColor"),
    QLatin1StringView("*ZoomBuffer"),
    QLatin1StringView("*CheckBox"),
    QLatin1StringView("*LargestArraySize"),
    QLatin1StringView("*LargestTagArraySize"),
    QLatin1StringView("*PicName"),
    QLatin1StringView("*VertMax"),
    QLatin1StringView("*VertMin"),
    QLatin1StringView("*VertChange"),
    QLatin1StringView("*VertValue"),
    QLatin1StringView("*HorizMax"),
    QLatin1StringView("*HorizMin"),
    QLatin1StringView("*HorizChange"),
    QLatin1StringView("*HorizValue"),
    QLatin1StringView("*Image1Left"),
    QLatin1StringView("*Image1Top"),
    QLatin1StringView("*Information"),
    QLatin1StringView("*ArrowText"),
    QLatin1StringView("*ArrowVisible"),
    QLatin1StringView("*ArrowSizeArray"),
    QLatin1StringView("*ArrowColorArray"),
    QLatin1StringView("*ArrowDirectionArray"),
    QLatin1StringView("*ArrowStartTopArray"),
    QLatin1StringView("*ArrowStartLeftArray"),
    QLatin1StringView("*ArrowBlinkingArray"),
    QLatin1StringView("*lblTagStartLeft"),
    QLatin1StringView("*lblTagStartTop"),
    QLatin1StringView("*TagVisible"),
    QLatin1StringView("*TagVerbage"),
    QLatin1StringView("*TagToolTip"),
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Drops one sign at most: "--5" becomes "-5", and the remaining "-" then fails the callers' digit
// checks.
QByteArrayView WithoutSign(QByteArrayView text)
{
    if (!text.isEmpty() && (text[0] == '-' || text[0] == '+'))
        return text.sliced(1);
    return text;
}

bool EqualsIgnoringCase(QByteArrayView text, QByteArrayView word)
{
    return text.size() == word.size() && qstrnicmp(text.data(), word.data(), word.size()) == 0;
}

}  // namespace

QLatin1StringView KeyLine(ProjectKey key)
{
    // The key must not be ProjectKey::Count, which lies one past the table.
    return KeyLines[int(key)];
}

std::optional<ProjectKey> KeyOfLine(QByteArrayView line)
{
    // Keys are short; comparing the length first keeps a huge line cheap.
    for (int i = 0; i < int(KeyLines.size()); ++i) {
        if (line.size() == KeyLines[i].size()
            && std::memcmp(line.data(), KeyLines[i].data(), line.size()) == 0)
            return ProjectKey(i);
    }
    return std::nullopt;
}

// Only the bound on the number's own side of zero is checked, so min must be at most 0 and max at
// least 0. With 16-bit bounds "-32768" passes and "32768" is OutOfRange. The output is set only on
// Ok.
NumberStatus ParseInteger(QByteArrayView text, qint64 min, qint64 max, qint64& value)
{
    const bool negative = !text.isEmpty() && text[0] == '-';
    const QByteArrayView digits = WithoutSign(text);
    if (digits.isEmpty())
        return NumberStatus::NotANumber;
    // Counted past the range only as far as needed to know it is out of it;
    // the rest must still be digits for the text to be a number.
    const qint64 limit = negative ? -min : max;
    qint64 magnitude = 0;
    bool tooLarge = false;
    for (char c : digits) {
        if (!IsDigit(c))
            return NumberStatus::NotANumber;
        if (!tooLarge) {
            magnitude = magnitude * 10 + (c - '0');
            tooLarge = magnitude > limit;
        }
    }
    if (tooLarge)
        return NumberStatus::OutOfRange;
    value = negative ? -magnitude : magnitude;
    return NumberStatus::Ok;
}

bool IsDecimalNumber(QByteArrayView text)
{
    const QByteArrayView body = WithoutSign(text);
    qsizetype digits = 0;
    bool separator = false;
    for (char c : body) {
        if (IsDigit(c)) {
            ++digits;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    // Refuses "", "-" and ",", but lets "5." and ",5" through.
    return digits > 0;
}

std::optional<double> ParseDecimal(QByteArrayView text)
{
    if (!IsDecimalNumber(text))
        return std::nullopt;
    QByteArray normal = text.toByteArray();
    normal.replace(',', '.');
    bool ok = false;
    const double value = normal.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<bool> ParseFlag(QByteArrayView text)
{
    if (EqualsIgnoringCase(text, "True"))
        return true;
    if (EqualsIgnoringCase(text, "False"))
        return false;
    if (!IsDecimalNumber(text))
        return std::nullopt;
    // Only zero against non-zero matters, so no conversion (and no overflow).
    for (char c : text) {
        // "-0,50" is true at the 5, while "0.0" runs through to false.
        if (c >= '1' && c <= '9')
            return true;
    }
    return false;
}

}  // namespace quorvane
