#include "documents/RunLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quorvane {

namespace {

int FlockRetrying(int fd, int operation)
{
    int r;
    do
        r = ::flock(fd, operation);
    while (r != 0 && errno == EINTR);
    return r;
}

}  // namespace

RunLock::RunLock(const QString& programFolder)
{
    const QByteArray path = QFile::encodeName(programFolder);
    do
        Fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (Fd < 0 && errno == EINTR);
    if (Fd < 0)
        return;
    // Exclusive only while looking: it fails while any other run holds its share.
    if (FlockRetrying(Fd, LOCK_EX | LOCK_NB) != 0)
        WasAlone = errno != EWOULDBLOCK;
    // Another run may hold the folder exclusively for the moment of its own
    // look; a start never waits on it for long.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (FlockRetrying(Fd, LOCK_SH | LOCK_NB) == 0)
            return;
        if (errno != EWOULDBLOCK)
            break;
        ::usleep(2000);
    }
    ::close(Fd);
    Fd = -1;
}

RunLock::~RunLock()
{
    if (Fd >= 0)
        ::close(Fd);
}

}  // namespace quorvane
