// Feeds any bytes to the project reader the way a swap file reaches it: as a
// file "<name>_temp.bak" in the program folder, read from disk. The file read
// must give what the reader makes of the same bytes in memory.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include "documents/ProjectFile.h"

using namespace quorvane;

namespace {

// Removes the folder when the fuzzer ends.
struct Folder {
    QString Path;
    ~Folder() { QDir(Path).removeRecursively(); }
};

const QString& ProgramFolder()
{
    // In memory when the system has a tmpfs there: truncating a file on a
    // disk costs a journal write, and the fuzzer rewrites it every run.
    static const Folder folder{[] {
        char shm[] = "/dev/shm/swap-fuzz-XXXXXX";
        if (::mkdtemp(shm))
            return QString::fromLocal8Bit(shm);
        char tmp[] = "/tmp/swap-fuzz-XXXXXX";
        if (!::mkdtemp(tmp))
            abort();
        return QString::fromLocal8Bit(tmp);
    }()};
    return folder.Path;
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
