#include "viewer/MarkerFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <future>
#include <mutex>
#include <ranges>

#include <sys/stat.h>

#include "documents/SafeFiles.h"
#include "platform/EndOfRun.h"
#include "viewer/RunStart.h"

namespace quorvane {

namespace {

enum class Step {
    Keep,
    Remove,
    RemoveIfStale,  // only when an earlier run left it (see MarkerIsStale)
    Write,          // the marker's line and a line break
};

constexpr std::size_t EndCount = std::size_t(RunEnd::Closed) + 1;

struct Marker {
    const char* Name;
    const char* Line;  // what the viewer writes; none for a marker it only reads
    bool AsksForEnd;   // the controller makes it to end the run
    Step AtStart;
    std::array<Step, EndCount> AtEnd;  // by RunEnd
};

// Every marker, in the order the program folder's message lists them. The
// start and every end walk the list from its end: busy.txt, which the
// controller watches, changes last, so once it has gone every other marker is
// as the end leaves it. A new marker is one more row here.
constexpr Step Keep = Step::Keep, Remove = Step::Remove, Write = Step::Write;
// clang-format off
constexpr Marker Markers[] = {
    // name         line       asks   at start              Confirmed TimedOut Aborted Closed
    {"busy.txt",    "busy",    false, Write,               {Remove,   Remove,  Remove, Remove}},
    {"abort.txt",   nullptr,   true,  Step::RemoveIfStale, {Keep,     Keep,    Remove, Keep}},
    {"TIMEOUT.txt", "timeout", false, Remove,              {Keep,     Write,   Remove, Keep}},
};
// clang-format on
static_assert(std::ranges::count_if(Markers, &Marker::AsksForEnd) == 1,
              "one marker asks for the end");

const Marker& AbortMarker()
{
    for (const Marker& m : Markers)
        if (m.AsksForEnd)
            return m;
    Q_UNREACHABLE();
}

constexpr qint64 NsPerSecond = 1'000'000'000;

QString PathOf(const QString& folder, const Marker& m)
{
    return folder + QLatin1Char('/') + QLatin1String(m.Name);
}

QByteArray ContentOf(const Marker& m)
{
    return QByteArray(m.Line) + "\r\n";
}

// A write prepared ahead for the marker, if any.
using Prepared = std::array<std::unique_ptr<PreparedWrite>, std::size(Markers)>;

std::optional<MarkerFailure> Apply(const QString& folder, const Marker& m, Step step,
                                   qint64 runStartNs, std::unique_ptr<PreparedWrite> ahead = {})
{
    const QString path = PathOf(folder, m);
    switch (step) {
    case Step::Keep:
        break;
    case Step::RemoveIfStale:
        if (!MarkerIsStale(path, runStartNs))
            break;
        [[fallthrough]];
    case Step::Remove:
        QFile::remove(path);  // a missing file is fine
        break;
    case Step::Write: {
        // A link planted in the marker's place is replaced, never written through.
        const QString reason = ahead
                                   ? ahead->Commit()
                                   : WriteFileSafely(path, ContentOf(m), LinkHandling::ReplaceLink);
        if (!reason.isEmpty())
            return MarkerFailure{QLatin1String(m.Name), reason};
        break;
    }
    }
    return std::nullopt;
}

}  // namespace

struct MarkerFiles::StartAhead {
    std::mutex Lock;
    std::future<Prepared> Writes;  // invalid once taken
};

MarkerFiles::MarkerFiles(QString folder) : Folder(std::move(folder)) {}

void MarkerFiles::PrepareStart()
{
    Ahead = std::make_shared<StartAhead>();
    Ahead->Writes = std::async(std::launch::async, [folder = Folder] {
        Prepared prepared;
        for (std::size_t i = 0; i < std::size(Markers); ++i)
            if (Markers[i].AtStart == Step::Write)
                prepared[i] = std::make_unique<PreparedWrite>(
                    PathOf(folder, Markers[i]), ContentOf(Markers[i]), LinkHandling::ReplaceLink);
        return prepared;
    });
}

std::optional<MarkerFailure> MarkerFiles::Start(qint64 runStartNs) const
{
    Prepared prepared;
    if (Ahead) {
        const std::lock_guard taking(Ahead->Lock);
        if (Ahead->Writes.valid())
            prepared = Ahead->Writes.get();
    }
    const std::lock_guard ending(EndOfRunLock());
    std::optional<MarkerFailure> failure;
    for (std::size_t i = std::size(Markers); i-- > 0;) {
        const Marker& m = Markers[i];
        const std::optional<MarkerFailure> f =
            Apply(Folder, m, m.AtStart, runStartNs, std::move(prepared[i]));
        if (!failure)
            failure = f;
    }
    return failure;
}

std::optional<MarkerFailure> MarkerFiles::Settle(RunEnd end) const
{
    const std::lock_guard ending(EndOfRunLock());
    std::optional<MarkerFailure> failure;
    for (const Marker& m : Markers | std::views::reverse) {
        const std::optional<MarkerFailure> f = Apply(Folder, m, m.AtEnd[std::size_t(end)], 0);
        if (!failure)
            failure = f;
    }
    return failure;
}

bool MarkerFiles::AbortAsked() const
{
    return QFileInfo(Folder + QLatin1Char('/') + QLatin1String(AbortMarker().Name)).isFile();
}

bool MarkerFiles::AbortAskedSince(qint64 runStartNs) const
{
    const QByteArray path =
        QFile::encodeName(Folder + QLatin1Char('/') + QLatin1String(AbortMarker().Name));
    struct stat info {};
    // An ordinary file, a link to one included, as the window's look takes it.
    if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const qint64 written = qint64(info.st_mtim.tv_sec) * NsPerSecond + info.st_mtim.tv_nsec;
    return !WrittenBeforeRun(written, info.st_mtim.tv_nsec == 0, runStartNs);
}

QString MarkerFiles::Listing()
{
    QStringList names;
    for (const Marker& m : Markers)
        names << QLatin1String(m.Name);
    const QString last = names.takeLast();
    return names.isEmpty() ? last
                           : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

}  // namespace quorvane
