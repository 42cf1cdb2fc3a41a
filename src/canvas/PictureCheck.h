#pragma once

#include <QByteArray>

#include <optional>

namespace quorvane {

enum class PictureKind { Bitmap, Jpeg, Png, Icon };

// The decoder's name of a kind ("bmp", "jpeg", "png", "ico").
const char* PictureFormatName(PictureKind kind);

// The kind of picture by its first bytes; none for anything else.
std::optional<PictureKind> PictureKindOf(const QByteArray& bytes);

// True when the file holds all the data its own structure says it has. The
// decoders happily show the top of a cut-off file; the canvas treats such a
// file as damaged instead.
bool PictureComplete(const QByteArray& bytes, PictureKind kind);

}  // namespace quorvane
