#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quorvane {

// The most each kind of file may hold when read. A project of 2,000 scenes
// takes about 13 MB; the writer refuses to go past the project cap, so a file
// it wrote always reads back.
constexpr qint64 MaxProjectFileBytes = 128LL * 1024 * 1024;
// A list of a few hundred links takes a few KB.
constexpr qint64 MaxWebLinksFileBytes = 16LL * 1024 * 1024;

// A file read whole, or why it was not.
struct FileRead {
    enum class Failure { None, Missing, NotRegular, TooLarge, Unreadable };

    QByteArray Bytes;
    Failure Failed = Failure::None;
    QString Reason;  // for the user: "not a regular file", "larger than 16 MB", ...

    bool Ok() const { return Failed == Failure::None; }
};

// Reads the regular file at path (links followed) whole, taking at most
// maxBytes. A device, FIFO, socket or folder is refused without reading, and
// nothing ever waits for a writer.
FileRead ReadRegularFile(const QString& path, qint64 maxBytes);

// "larger than 16 MB": the reason a file over maxBytes is refused.
QString TooLargeReason(qint64 maxBytes);

enum class LinkHandling {
    // A link is written through: its target takes the bytes and the link
    // stays (a project the user opened through a link).
    WriteTarget,
    // A link in the file's place is replaced by the file (marker files).
    ReplaceLink,
};

// Replaces the file at path with bytes as a whole: a temporary file in the
// same folder gets every byte (each write checked), is flushed to the disk and
// then renamed over path. On any failure the temporary file is removed, an old
// file at path stays as it was, and the reason is returned; an empty result
// means the file was written. An existing file keeps its permissions.
QString WriteFileSafely(const QString& path, QByteArrayView bytes,
                        LinkHandling links = LinkHandling::WriteTarget);

// WriteFileSafely in two halves, for a write whose moment matters and whose
// bytes are known early: the bytes are written and flushed to the disk at
// once, to a file without a name in path's folder; Commit then puts that file
// at path with what WriteFileSafely does after the flush, and returns what
// WriteFileSafely would. Where the early half could not be done, or path's
// links lead to another folder by then, Commit makes the whole write. A write
// never committed leaves nothing behind, even when the program ends at once.
class PreparedWrite {
public:
    PreparedWrite(const QString& path, QByteArray bytes, LinkHandling links);
    ~PreparedWrite();
    PreparedWrite(const PreparedWrite&) = delete;
    PreparedWrite& operator=(const PreparedWrite&) = delete;

    QString Commit();  // once

private:
    QString Path;
    QByteArray Bytes;
    LinkHandling Links;
    QByteArray Folder;
    int Fd = -1;
};

// Moves the regular file at from to the new name to (never replacing a file
// there): a rename where the two lie on one file system; otherwise a copy made
// with the safe write and read back equal, and only then is the original
// removed. On any failure the original stays as it was, no copy is left, and
// the reason is returned; an empty result means the file was moved. A link
// at from is refused, not moved: its target would go along with it.
QString MoveFileSafely(const QString& from, const QString& to, qint64 maxBytes);

}  // namespace quorvane
