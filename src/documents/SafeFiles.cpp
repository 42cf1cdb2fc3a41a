#include "documents/SafeFiles.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString NotRegularReason()
{
    return QStringLiteral("not a regular file");
}

int OpenRetrying(const char* name, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(name, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Closes a descriptor when it goes out of scope, or earlier through Close().
class Descriptor {
public:
    explicit Descriptor(int fd) : Fd(fd) {}
    ~Descriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return Fd; }
    // Closes now and reports the error close gives (a late write error on
    // some file systems).
    int Close()
    {
        const int result = ::close(Fd);
        Fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int Fd;
};

FileRead Refused(FileRead::Failure failure, const QString& reason)
{
    FileRead result;
    result.Failed = failure;
    result.Reason = reason;
    return result;
}

FileRead::Failure FailureOfErrno(int error)
{
    return error == ENOENT || error == ENOTDIR ? FileRead::Failure::Missing
                                               : FileRead::Failure::Unreadable;
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray(".");
    if (slash == 0)
        return QByteArray("/");
    return path.left(slash);
}

// Follows a chain of links to the name the bytes finally belong at. A link
// whose target is missing gives that target, which the write then creates.
bool ResolveLinks(QByteArray& path, QString& reason)
{
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        if (hops == 40) {
            reason = ErrorText(ELOOP);
            return false;
        }
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), buffer, sizeof buffer);
        if (n < 0 || n == ssize_t(sizeof buffer)) {
            reason = ErrorText(n < 0 ? errno : ENAMETOOLONG);
            return false;
        }
        QByteArray target(buffer, n);
        if (!target.startsWith('/'))
            target = FolderOf(path) + '/' + target;
        path = target;
    }
}

// Creates a new, empty temporary file beside target; never opens an existing one.
int CreateTemporary(const QByteArray& target, QByteArray& name)
{
    const QByteArray folder = FolderOf(target);
    const qsizetype slash = target.lastIndexOf('/');
    // Short enough that the name stays within the file system's limit.
    const QByteArray base = target.mid(slash + 1).left(100);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/." + base + '.'
               + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = OpenRetrying(name.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

int WriteAll(int fd, QByteArrayView bytes)
{
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        p += n;
        left -= n;
    }
    return 0;
}

// The new name must survive a power cut, not only the data.
void SyncFolder(const QByteArray& folder)
{
    const int fd = OpenRetrying(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

QString TooLargeReason(qint64 maxBytes)
{
    return QStringLiteral("larger than %1 MB").arg(maxBytes / (1024 * 1024));
}

FileRead ReadRegularFile(const QString& path, qint64 maxBytes)
{
    if (path.isEmpty())
        return Refused(FileRead::Failure::Missing, ErrorText(ENOENT));
    const QByteArray name = QFile::encodeName(path);

    // Decided before opening: opening some devices already does something.
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return Refused(FailureOfErrno(errno), ErrorText(errno));
    if (!S_ISREG(st.st_mode))
        return Refused(FileRead::Failure::NotRegular, NotRegularReason());
    if (st.st_size > maxBytes)
        return Refused(FileRead::Failure::TooLarge, TooLargeReason(maxBytes));

    // Without blocking: a FIFO swapped in after the check must not wait for a writer.
    Descriptor fd(OpenRetrying(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0)
        return Refused(FailureOfErrno(errno), ErrorText(errno));
    if (::fstat(fd.Get(), &st) != 0)
        return Refused(FileRead::Failure::Unreadable, ErrorText(errno));
    if (!S_ISREG(st.st_mode))
        return Refused(FileRead::Failure::NotRegular, NotRegularReason());
    if (st.st_size > maxBytes)
        return Refused(FileRead::Failure::TooLarge, TooLargeReason(maxBytes));

    // One byte more than the size, so the end shows in the first pass; a file
    // that grows past the cap while read is refused all the same.
    FileRead result;
    QByteArray& bytes = result.Bytes;
    bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(qsizetype(qMin(maxBytes + 1, qMax<qint64>(2 * used, used + 65536))));
        const ssize_t n = ::read(fd.Get(), bytes.data() + used, size_t(bytes.size() - used));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Refused(FileRead::Failure::Unreadable, ErrorText(errno));
        }
        if (n == 0)
            break;
        used += n;
        if (used > maxBytes)
            return Refused(FileRead::Failure::TooLarge, TooLargeReason(maxBytes));
    }
    bytes.truncate(used);
    return result;
}

namespace {

// Where a whole-file write of path goes (links followed as links asks), and
// what is there now; an empty reason means the write may go ahead.
struct WriteTarget {
    QByteArray Path;
    bool Exists = false;
    struct stat Old {};
    QString Reason;
};

WriteTarget TargetOf(const QString& path, LinkHandling links)
{
    WriteTarget t;
    if (path.isEmpty()) {
        t.Reason = ErrorText(ENOENT);
        return t;
    }
    t.Path = QFile::encodeName(path);
    if (links == LinkHandling::WriteTarget && !ResolveLinks(t.Path, t.Reason))
        return t;
    t.Exists = ::lstat(t.Path.constData(), &t.Old) == 0;
    if (t.Exists && !S_ISREG(t.Old.st_mode)
        && !(S_ISLNK(t.Old.st_mode) && links == LinkHandling::ReplaceLink))
        t.Reason = NotRegularReason();  // never replace a device, FIFO or folder
    // A file the user made read-only stays as it is.
    else if (t.Exists && S_ISREG(t.Old.st_mode) && links == LinkHandling::WriteTarget
             && ::access(t.Path.constData(), W_OK) != 0)
        t.Reason = ErrorText(errno);
    return t;
}

// The new file takes the owner and permissions of the one it replaces.
void TakeOwnerAndMode(int fd, const WriteTarget& t)
{
    if (!t.Exists || !S_ISREG(t.Old.st_mode))
        return;
    // Owner first: a change of owner may clear the set-id bits again.
    // Only root may give the file back to its owner; either way is fine.
    if ((t.Old.st_uid != ::geteuid() || t.Old.st_gid != ::getegid())
        && ::fchown(fd, t.Old.st_uid, t.Old.st_gid) != 0) {
    }
    ::fchmod(fd, t.Old.st_mode & 07777);
}

int WriteAndFlush(int fd, QByteArrayView bytes)
{
    if (const int error = WriteAll(fd, bytes))
        return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

QString WriteFileSafely(const QString& path, QByteArrayView bytes, LinkHandling links)
{
    const WriteTarget t = TargetOf(path, links);
    if (!t.Reason.isEmpty())
        return t.Reason;

    QByteArray temporary;
    Descriptor fd(CreateTemporary(t.Path, temporary));
    if (fd.Get() < 0)
        return ErrorText(errno);
    auto fail = [&](int error) {
        if (fd.Get() >= 0)
            fd.Close();
        ::unlink(temporary.constData());
        return ErrorText(error);
    };

    TakeOwnerAndMode(fd.Get(), t);
    if (const int error = WriteAndFlush(fd.Get(), bytes))
        return fail(error);
    if (const int error = fd.Close())
        return fail(error);
    if (::rename(temporary.constData(), t.Path.constData()) != 0)
        return fail(errno);
    SyncFolder(FolderOf(t.Path));
    return QString();
}

PreparedWrite::PreparedWrite(const QString& path, QByteArray bytes, LinkHandling links)
    : Path(path), Bytes(std::move(bytes)), Links(links)
{
    // Unnamed until it is committed, so a program that ends before then
    // leaves nothing in the folder.
    const QByteArray name = QFile::encodeName(path);
    Folder = FolderOf(name);
    Fd = OpenRetrying(Folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (Fd >= 0 && WriteAndFlush(Fd, Bytes) != 0) {
        ::close(Fd);
        Fd = -1;
    }
}

PreparedWrite::~PreparedWrite()
{
    if (Fd >= 0)
        ::close(Fd);
}

QString PreparedWrite::Commit()
{
    const int fd = std::exchange(Fd, -1);
    const WriteTarget t = TargetOf(Path, Links);
    // Where the flushed file cannot simply be named (no unnamed files here, a
    // link that leads elsewhere), the whole write is made now.
    if (fd < 0 || !t.Reason.isEmpty() || FolderOf(t.Path) != Folder) {
        if (fd >= 0)
            ::close(fd);
        return t.Reason.isEmpty() ? WriteFileSafely(Path, Bytes, Links) : t.Reason;
    }
    Descriptor file(fd);
    TakeOwnerAndMode(file.Get(), t);
    // A name beside the target, then the rename over it, as the plain write does.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.Get());
    const qsizetype slash = t.Path.lastIndexOf('/');
    const QByteArray base = t.Path.mid(slash + 1).left(100);
    QByteArray temporary;
    int linked = -1;
    for (int attempt = 0; attempt < 100 && linked != 0; ++attempt) {
        temporary = Folder + "/." + base + '.'
                    + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        linked = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(),
                          AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno != EEXIST)
            break;
    }
    if (linked != 0) {
        file.Close();
        return WriteFileSafely(Path, Bytes, Links);
    }
    const int closed = file.Close();
    if (closed != 0 || ::rename(temporary.constData(), t.Path.constData()) != 0) {
        const int error = closed != 0 ? closed : errno;
        ::unlink(temporary.constData());
        return ErrorText(error);
    }
    SyncFolder(Folder);
    return QString();
}

namespace {

// A rename that never replaces a file at `to`. Where the file system cannot
// promise that, the name is looked at first: the caller's folder is its own.
int RenameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    struct stat st;
    if (::lstat(to.constData(), &st) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

}  // namespace

QString MoveFileSafely(const QString& from, const QString& to, qint64 maxBytes)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    struct stat st;
    if (::lstat(source.constData(), &st) != 0)
        return ErrorText(errno);
    if (!S_ISREG(st.st_mode))
        return NotRegularReason();

    const int renamed = RenameNoReplace(source, target);
    if (renamed == 0) {
        SyncFolder(FolderOf(target));
        SyncFolder(FolderOf(source));
        return QString();
    }
    if (renamed != EXDEV)
        return ErrorText(renamed);

    // Another file system: the original goes only once its copy there is whole.
    const FileRead original = ReadRegularFile(from, maxBytes);
    if (!original.Ok())
        return original.Reason;
    if (::lstat(target.constData(), &st) == 0)
        return ErrorText(EEXIST);
    const QString written = WriteFileSafely(to, original.Bytes, LinkHandling::ReplaceLink);
    if (!written.isEmpty())
        return written;
    const FileRead copy = ReadRegularFile(to, maxBytes);
    if (!copy.Ok() || copy.Bytes != original.Bytes) {
        ::unlink(target.constData());
        return copy.Ok() ? QStringLiteral("the copy did not read back equal") : copy.Reason;
    }
    if (::unlink(source.constData()) != 0) {
        const int error = errno;
        ::unlink(target.constData());
        return ErrorText(error);
    }
    SyncFolder(FolderOf(source));
    return QString();
}

}  // namespace quorvane
