#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace quorvane {

// Decoded pictures, kept for the scenes of every open file: a picture is
// decoded once for each size it is shown at and served from here while its
// file stays the same (same size, same time of change). Holds at most
// LimitBytes of pixels and lets the least recently used go first. A worker
// thread reads ahead the pictures the user is likely to want next.
// Every member may be called from any thread.
class PictureCache {
public:
    explicit PictureCache(qint64 limitBytes);
    ~PictureCache();  // stops the worker once its present read is over
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The program's cache, shared by every file and window.
    static PictureCache& Shared();
    static constexpr qint64 SharedLimitBytes = 192LL * 1024 * 1024;

    // The picture at `path` decoded at `size` (its own size or less), as
    // ReadPictureFile(path, size) gives it: from the cache when it holds it
    // for the file as it is now, else made now and kept. A size within a
    // pixel or two of one held is taken as that one.
    std::optional<QImage> Read(const QString& path, QSize size);
    // ReadPictureSize(path), remembered while the file stays the same: a
    // scene shown again need not read its file for it.
    std::optional<QSize> NaturalSize(const QString& path);
    // Keeps a picture decoded elsewhere (read whole at `path`).
    void Keep(const QString& path, const QImage& image);
    // Reads these on the worker, in order, unless they are held already:
    // each picture at `Scale` times its natural size (no larger than
    // natural). Replaces what the worker had not started yet: only the
    // latest wishes are worth the time.
    struct Wish {
        QString Path;
        double Scale = 1;
    };
    void ReadAhead(const QList<Wish>& wishes);
    // Returns once the worker has nothing left to do.
    void WaitUntilIdle();

    void Clear();
    qint64 HeldBytes() const;
    qint64 LimitBytes() const { return Limit; }
    // Whether a decode of `path` at `size` is held for the file as it is now.
    bool Holds(const QString& path, QSize size) const;

private:
    struct Stamp {
        qint64 Size = -1;
        QDateTime Modified;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        QString Path;
        Stamp File;
        QImage Image;
    };
    static Stamp StampOf(const QString& path);
    // Under Lock. The index in Entries (most recently used last), or -1.
    qsizetype Find(const QString& path, const Stamp& stamp, QSize size) const;
    // A held decode of the file a little larger than `size`, scaled down,
    // costs less than reading the file again. Under Lock.
    std::optional<QImage> ScaledFromHeld(const QString& path, const Stamp& stamp, QSize size) const;
    void Insert(const QString& path, const Stamp& stamp, const QImage& image);  // under Lock
    std::optional<QImage> Make(const QString& path, const Stamp& stamp, QSize size);
    void Work();

    const qint64 Limit;
    mutable std::mutex Lock;
    std::condition_variable Changed;
    QList<Entry> Entries;  // least recently used first
    struct Header {
        Stamp File;
        QSize Size;
    };
    QHash<QString, Header> Headers;  // a few bytes each: never let go
    qint64 Bytes = 0;
    std::deque<Wish> Wishes;
    // What a thread is decoding now: another thread wanting the same waits.
    QList<QPair<QString, QSize>> Reading;
    bool Busy = false;  // the worker is reading a wish
    bool Stop = false;
    std::thread Worker;  // last: it starts once the state above exists
};

// The size a picture of natural size `natural` is decoded at when its element
// is `shown` device pixels large: the shown size, no larger than natural.
QSize DecodeSize(QSize natural, QSizeF shown);

}  // namespace quorvane
