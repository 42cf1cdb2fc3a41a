/*
 * Completes a booklet's file name and tells from the leading bytes whether a path already holds a
 * project file.
 */
#include "search/BookletTarget.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

QString BookletFileName(const QString& chosen)
{
    if (chosen.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".pdf");
}

bool HoldsProjectFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Decided before opening: opening some devices already does something.
    struct stat st;
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // Should a FIFO take the path's place after the stat, O_NONBLOCK keeps the open from waiting
    // for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    // Room for a 3-byte UTF-8 mark and the 11-byte key line, 14 in all.
    char head[16] = {};
    ssize_t n = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        n = ::read(fd, head, sizeof head);
    ::close(fd);
    // A failed read gives -1, taken as no bytes, so the answer is false.
    QByteArray bytes(head, qMax<ssize_t>(0, n));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes.startsWith("*SceneName\r");
}

}  // namespace quorvane
