// Feeds any bytes to the project reader the way a swap file reaches it: as a
// file "<name>_temp.bak" in the program folder, read from disk. The file read
// must give what the reader makes of the same bytes in memory.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include "documents/ProjectFile.h"

using namespace quorvane;

namespace {

const QString& ProgramFolder()
{
    static const QString folder = [] {
        char name[] = "/tmp/swap-fuzz-XXXXXX";
        if (!::mkdtemp(name))
            abort();
        return QString::fromLocal8Bit(name);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ProgramFolder() + QStringLiteral("/pump_temp.bak");
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, data, size) != ssize_t(size) || ::close(fd) != 0)
        abort();

    const ReadResult fromFile = ReadProjectFile(path, ProgramFolder());
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const ReadResult inMemory = ReadProjectFileBytes(bytes, ProgramFolder());
    if (fromFile.Scenes.isEmpty() || fromFile.Scenes != inMemory.Scenes
        || fromFile.Entries != inMemory.Entries
        || fromFile.CurrentSceneIndex != inMemory.CurrentSceneIndex
        || fromFile.Error.has_value() != inMemory.Error.has_value()
        || (fromFile.Error && fromFile.Error->Message() != inMemory.Error->Message()))
        abort();
    return 0;
}
