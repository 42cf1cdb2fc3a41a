#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvane
{

// Project files are 8-bit text from older machines or UTF-8 from newer ones.
// Reading takes UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark
// is dropped), else Windows-1252, which maps every byte to a character.
QString DecodeProjectText(const QByteArray& bytes);

// Writing takes Windows-1252 when every character fits and the reader would
// decode the bytes back to the same text; otherwise UTF-8.
QByteArray EncodeProjectText(const QString& text);

bool IsValidUtf8(const QByteArray& bytes);
QString FromWindows1252(const QByteArray& bytes);
// Empty optional when a character has no Windows-1252 byte.
std::optional<QByteArray> ToWindows1252(const QString& text);

} // namespace quorvane
