#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>

#include <optional>

namespace quorvane {

// The key lines of a record, in the order the writer puts them.
enum class ProjectKey {
    SceneName,
    SceneText,
    SceneTextFontName,
    SceneTextFontSize,
    SceneTextFontBold,
    SceneTextFontItalic,
    SceneTextFontColor,
    ZoomBuffer,
    CheckBox,
    LargestArraySize,
    LargestTagArraySize,
    PicName,
    VertMax,
    VertMin,
    VertChange,
    VertValue,
    HorizMax,
    HorizMin,
    HorizChange,
    HorizValue,
    Image1Left,
    Image1Top,
    Information,
    ArrowText,
    ArrowVisible,
    ArrowSizeArray,
    ArrowColorArray,
    ArrowDirectionArray,
    ArrowStartTopArray,
    ArrowStartLeftArray,
    ArrowBlinkingArray,
    lblTagStartLeft,
    lblTagStartTop,
    TagVisible,
    TagVerbage,
    TagToolTip,
    Count
};

// The key line of a key, "*" included.
QLatin1StringView KeyLine(ProjectKey key);
// The key a line names exactly, if any.
std::optional<ProjectKey> KeyOfLine(QByteArrayView line);

// Numbers, flags and keys are ASCII, which reads the same in every encoding a
// file may use, so they are parsed from the file's bytes.
enum class NumberStatus { Ok, NotANumber, OutOfRange };

// Decimal integer with an optional sign and nothing else, within [min, max].
NumberStatus ParseInteger(QByteArrayView text, qint64 min, qint64 max, qint64& value);

// Decimal number with an optional sign and fraction; "." or "," before the
// fraction.
bool IsDecimalNumber(QByteArrayView text);
std::optional<double> ParseDecimal(QByteArrayView text);

// "True"/"False" in any letter case, or a number (0 is false, any other true).
std::optional<bool> ParseFlag(QByteArrayView text);

}  // namespace quorvane
