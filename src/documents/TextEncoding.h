#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quorvane {

// Project files are 8-bit text from older machines or UTF-8 from newer ones.
// Reading takes UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark
// is dropped), else Windows-1252, which maps every byte to a character.
QString DecodeProjectText(QByteArrayView bytes);

// Writing takes Windows-1252 when every character fits and the reader would
// decode the bytes back to the same text; otherwise UTF-8.
QByteArray EncodeProjectText(const QString& text);

// How the bytes of one file are read; ASCII is the common case of both.
enum class TextCodec { Ascii, Utf8, Windows1252 };
TextCodec DetectCodec(QByteArrayView bytes);
QString DecodeText(QByteArrayView bytes, TextCodec codec);

bool IsAscii(QByteArrayView bytes);
bool IsValidUtf8(QByteArrayView bytes);
QString FromWindows1252(QByteArrayView bytes);
// Writes text.size() bytes of Windows-1252 to dest; false (and dest
// unspecified) when a character has no Windows-1252 byte.
bool WriteWindows1252(QStringView text, char* dest);

}  // namespace quorvane
