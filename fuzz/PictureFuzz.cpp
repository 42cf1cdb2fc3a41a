// Any bytes given as a picture: the kind and completeness checks and the
// guarded decode must end without a crash, a hang or an outsized allocation.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "canvas/PictureFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto image = quorvane::ReadPictureBytes(bytes);
    if (image && !image->isNull() && (image->width() <= 0 || image->height() <= 0))
        __builtin_trap();  // a picture that came back must have a size
    return 0;
}
