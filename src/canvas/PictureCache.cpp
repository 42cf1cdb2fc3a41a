/*
 * Keeps decoded pictures in memory, shared between callers and one worker that decodes ahead. Read
 * and Work take much the same path: stamp the file, look for a held decode, note the picture in
 * Reading, decode with Lock released, then take Lock again to drop the note and insert the result.
 * Lock guards the state that changes, and the one condition variable Changed carries new wishes,
 * finished decodes, idleness and the stop. A wake-up therefore proves nothing by itself, and each
 * waiter tests its own condition again.
 */
#include "canvas/PictureCache.h"

#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "canvas/PictureFiles.h"

namespace quorvane {

namespace {

// Sizes this close are one size: the element's size in pixels comes from
// twips, and a guess made ahead may round the other way.
bool NearlySame(QSize a, QSize b)
{
    // The allowance is two pixels plus half a percent of the larger side, in whole numbers: 1000
    // against 1007 passes, as 2 + 1007 / 200 is 7, and 1000 against 1008 does not.
    const auto near = [](int x, int y) { return qAbs(x - y) <= 2 + qMax(x, y) / 200; };
    return near(a.width(), b.width()) && near(a.height(), b.height());
}

}  // namespace

QSize DecodeSize(QSize natural, QSizeF shown)
{
    if (natural.isEmpty() || shown.isEmpty())
        return QSize();
    // Each side is bounded on its own and stays at least 1: 4000 x 3000 shown at 800.4 x 0.3 gives
    // 800 x 1, not a size that counts as empty.
    return QSize(qBound(1, qRound(shown.width()), natural.width()),
                 qBound(1, qRound(shown.height()), natural.height()));
}

PictureCache::PictureCache(qint64 limitBytes) : Limit(limitBytes), Worker([this] { Work(); }) {}

PictureCache::~PictureCache()
{
    {
        const std::lock_guard hold(Lock);
        // Set under Lock, so that the worker cannot test its condition, miss the change and then
        // sleep through the notification.
        Stop = true;
        Wishes.clear();
    }
    Changed.notify_all();
    // The worker uses the members until it returns, and destroying a thread that is still joinable
    // would end the program.
    Worker.join();
}

PictureCache& PictureCache::Shared()
{
    static PictureCache cache(SharedLimitBytes);
    return cache;
}

PictureCache::Stamp PictureCache::StampOf(const QString& path)
{
    const QFileInfo info(path);
    // A missing file gets the default stamp, whose size of -1 no existing file has.
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified()};
}

qsizetype PictureCache::Find(const QString& path, const Stamp& stamp, QSize size) const
{
    qsizetype best = -1;
    for (qsizetype i = 0; i < Entries.size(); ++i) {
        const Entry& e = Entries[i];
        if (e.Path != path || !(e.File == stamp) || !NearlySame(e.Image.size(), size))
            continue;
        // Several held sizes may be near enough; the closest width wins, and the earlier entry on
        // a tie.
        if (best < 0
            || qAbs(e.Image.width() - size.width())
                   < qAbs(Entries[best].Image.width() - size.width()))
            best = i;
    }
    return best;
}

std::optional<QImage> PictureCache::ScaledFromHeld(const QString& path, const Stamp& stamp,
                                                   QSize size) const
{
    // The smallest held decode at least as large and at most twice as wide:
    // beyond that the decoder's own scaling while reading is as quick.
    const Entry* source = nullptr;
    // For a width of 400, with 600, 800 and 900 held and all high enough, 900 is more than twice
    // as wide and 600 is taken.
    for (const Entry& e : Entries)
        if (e.Path == path && e.File == stamp && e.Image.width() >= size.width()
            && e.Image.height() >= size.height() && e.Image.width() <= 2 * size.width()
            && (!source || e.Image.width() < source->Image.width()))
            source = &e;
    if (!source)
        return std::nullopt;
    // Handed back unscaled: copying a QImage only shares its pixels, so Lock is held briefly and
    // Make does the slow scaling after releasing it.
    return source->Image;
}

void PictureCache::Insert(const QString& path, const Stamp& stamp, const QImage& image)
{
    const qint64 bytes = image.sizeInBytes();
    // A picture above the whole limit would push out everything else and still not fit.
    if (image.isNull() || bytes > Limit)
        return;
    // Older decodes of a changed file are of no further use.
    for (qsizetype i = Entries.size() - 1; i >= 0; --i)
        if (Entries[i].Path == path
            && (!(Entries[i].File == stamp) || Entries[i].Image.size() == image.size())) {
            // Bytes must follow every removal, or the limit would be measured against pixels no
            // longer held. Going from the last entry down keeps the indexes still to be visited
            // valid.
            Bytes -= Entries[i].Image.sizeInBytes();
            Entries.removeAt(i);
        }
    // With a limit of 100, entries of 40 and 50 and a new picture of 30, dropping the first leaves
    // 50 + 30, which fits.
    while (!Entries.isEmpty() && Bytes + bytes > Limit) {
        Bytes -= Entries.front().Image.sizeInBytes();
        Entries.removeFirst();
    }
    Entries.append({path, stamp, image});
    Bytes += bytes;
}

// Call without Lock: it is taken here for the search and is not recursive. Decoding and scaling
// run outside it, so other threads can go on using the cache.
std::optional<QImage> PictureCache::Make(const QString& path, const Stamp& stamp, QSize size)
{
    std::optional<QImage> larger;
    {
        const std::lock_guard hold(Lock);
        larger = ScaledFromHeld(path, stamp, size);
    }
    if (larger) {
        if (larger->size() == size)
            return larger;
        return larger->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return ReadPictureFile(path, size);
}

std::optional<QImage> PictureCache::Read(const QString& path, QSize size)
{
    // Without a usable size the picture is read whole and bypasses the cache.
    if (path.isEmpty() || !size.isValid() || size.isEmpty())
        return ReadPictureFile(path);
    const Stamp stamp = StampOf(path);  // before reading: a change meanwhile is seen
    const QPair<QString, QSize> reading{path, size};
    {
        std::unique_lock hold(Lock);
        for (;;) {
            if (const qsizetype i = Find(path, stamp, size); i >= 0) {
                // Moving the entry to the end marks it as just used; index i no longer points at
                // it, hence back().
                Entries.move(i, Entries.size() - 1);
                return Entries.back().Image;
            }
            // Read by the worker at this moment: waiting costs less than
            // reading it a second time beside it.
            const bool beingRead =
                std::any_of(Reading.cbegin(), Reading.cend(), [&](const auto& r) {
                    return r.first == path && NearlySame(r.second, size);
                });
            if (!beingRead)
                break;
            // Waiting releases Lock. The search then starts over, because the other decode may
            // have failed or its picture may already be gone, in which case this thread reads the
            // file itself.
            Changed.wait(hold);
        }
        // Noted before Lock is released, so that no other thread can begin the same decode in
        // between.
        Reading.append(reading);
    }
    std::optional<QImage> image = Make(path, stamp, size);
    {
        const std::lock_guard hold(Lock);
        // Removed after a failed decode too, or threads waiting for this picture would never go
        // on.
        Reading.removeOne(reading);
        if (image)
            Insert(path, stamp, *image);
    }
    Changed.notify_all();
    return image;
}

std::optional<QSize> PictureCache::NaturalSize(const QString& path)
{
    if (path.isEmpty())
        return QSize();
    const Stamp stamp = StampOf(path);
    {
        const std::lock_guard hold(Lock);
        if (const auto known = Headers.constFind(path);
            known != Headers.constEnd() && known->File == stamp)
            return known->Size;
    }
    const std::optional<QSize> size = ReadPictureSize(path);
    // A failure is not remembered, so the next call tries the file again.
    if (size) {
        const std::lock_guard hold(Lock);
        Headers.insert(path, {stamp, *size});
    }
    return size;
}

void PictureCache::Keep(const QString& path, const QImage& image)
{
    const Stamp stamp = StampOf(path);
    const std::lock_guard hold(Lock);
    Insert(path, stamp, image);
}

void PictureCache::ReadAhead(const QList<Wish>& wishes)
{
    {
        const std::lock_guard hold(Lock);
        Wishes.assign(wishes.cbegin(), wishes.cend());
    }
    Changed.notify_all();
}

void PictureCache::Work()
{
#ifdef Q_OS_LINUX
    // Reading ahead gives way to the window: a step the user makes now
    // matters more than one the user may make next.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
    std::unique_lock hold(Lock);
    for (;;) {
        // Busy is false whenever the loop gets here, so an empty queue is what WaitUntilIdle waits
        // for.
        if (Wishes.empty())
            Changed.notify_all();  // idle
        Changed.wait(hold, [this] { return Stop || !Wishes.empty(); });
        if (Stop)
            return;
        const Wish wish = Wishes.front();
        Wishes.pop_front();
        // Written as a negation so that a NaN scale is refused as well.
        if (wish.Path.isEmpty() || !(wish.Scale > 0))
            continue;
        // Raised before Lock is released: the wish has left the queue, and WaitUntilIdle would
        // otherwise take the worker for idle.
        Busy = true;
        // NaturalSize takes Lock itself and would deadlock if it were still held here.
        hold.unlock();
        const Stamp stamp = StampOf(wish.Path);
        const std::optional<QSize> natural = NaturalSize(wish.Path);
        // A 3000 x 2000 picture wished at 0.25 is decoded at 750 x 500; one whose size cannot be
        // read gets an empty size and is passed over below.
        const QSize size = natural ? DecodeSize(*natural, QSizeF(*natural) * wish.Scale) : QSize();
        hold.lock();
        const bool beingRead = std::any_of(Reading.cbegin(), Reading.cend(), [&](const auto& r) {
            return r.first == wish.Path && NearlySame(r.second, size);
        });
        if (size.isEmpty() || beingRead || Find(wish.Path, stamp, size) >= 0) {
            Busy = false;
            continue;
        }
        const QPair<QString, QSize> reading{wish.Path, size};
        Reading.append(reading);
        hold.unlock();
        std::optional<QImage> image = Make(wish.Path, stamp, size);
        hold.lock();
        Reading.removeOne(reading);
        Busy = false;
        if (image)
            Insert(wish.Path, stamp, *image);
        Changed.notify_all();  // a reader may wait for this picture
    }
}

void PictureCache::WaitUntilIdle()
{
    std::unique_lock hold(Lock);
    Changed.wait(hold, [this] { return Wishes.empty() && !Busy; });
}

void PictureCache::Clear()
{
    // A decode under way is not stopped, and its picture may be added after the clearing.
    const std::lock_guard hold(Lock);
    Entries.clear();
    Headers.clear();
    Bytes = 0;
}

qint64 PictureCache::HeldBytes() const
{
    const std::lock_guard hold(Lock);
    return Bytes;
}

bool PictureCache::Holds(const QString& path, QSize size) const
{
    const Stamp stamp = StampOf(path);
    const std::lock_guard hold(Lock);
    // Asking does not count as use: the entry keeps its place in the order of removal.
    return Find(path, stamp, size) >= 0;
}

}  // namespace quorvane
