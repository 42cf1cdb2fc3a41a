// Feeds any bytes to the PictureNames reader. Whether a path names a file is
// decided by a fixed hash here, so the fuzzer needs no files. Every entry must
// be a usable path the test allowed, and the list written and read again must
// be the same list.
#include <QByteArray>
#include <QHash>

#include <cstdint>
#include <cstdlib>

#include "pictures/PictureNames.h"

using namespace quorvane;

namespace {

bool SomeExist(const QString& path)
{
    return qHash(path, 0) % 4 != 0;
}

bool AllExist(const QString&)
{
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList entries = PictureNamesFromBytes(bytes, SomeExist);
    for (const QString& e : entries) {
        if (e.isEmpty() || e.size() > MaxPicturePathLength || !SomeExist(e))
            abort();
        for (QChar c : e)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                abort();
    }
    if (PictureNamesFromBytes(PictureNamesBytes(entries), AllExist) != entries)
        abort();
    return 0;
}
