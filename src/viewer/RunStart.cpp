#include "viewer/RunStart.h"

#include <QDateTime>
#include <QFile>

#include <ctime>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

constexpr qint64 NsPerSecond = 1'000'000'000;
// Process start times come in clock ticks (10 ms), file times from a clock
// that lags by up to one kernel tick (10 ms at the slowest).
constexpr qint64 ClockSlackNs = 20'000'000;
// FAT keeps two-second steps; other coarse file systems one.
constexpr qint64 CoarseStepNs = 2 * NsPerSecond;

qint64 NowNs(clockid_t clock)
{
    timespec t{};
    ::clock_gettime(clock, &t);
    return qint64(t.tv_sec) * NsPerSecond + t.tv_nsec;
}

// The process start from /proc/self/stat: field 22, clock ticks since boot,
// turned into wall-clock time through the boot clock.
std::optional<qint64> SystemStartNs()
{
#ifdef Q_OS_LINUX
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const QByteArray line = stat.read(4096);
    // The program's name (field 2) is in parentheses and may hold anything.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // fields[0] is field 3 of the line, so field 22 is fields[19].
    bool ok = false;
    const qint64 ticks = fields.value(19).toLongLong(&ok);
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (!ok || perSecond <= 0)
        return std::nullopt;
    const qint64 sinceBootNs = ticks * (NsPerSecond / perSecond);
    const qint64 ageNs = NowNs(CLOCK_BOOTTIME) - sinceBootNs;
    if (ageNs < 0)
        return std::nullopt;
    return NowNs(CLOCK_REALTIME) - ageNs;
#else
    return std::nullopt;
#endif
}

}  // namespace

qint64 RunStartNs()
{
    static const qint64 start = SystemStartNs().value_or(NowNs(CLOCK_REALTIME));
    return start;
}

bool WrittenBeforeRun(qint64 writtenNs, bool coarse, qint64 runStartNs)
{
    const qint64 latestWrite = writtenNs + (coarse ? CoarseStepNs : 0);
    return latestWrite < runStartNs - LaunchSlackNs - ClockSlackNs;
}

bool MarkerIsStale(const QString& path, qint64 runStartNs)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    const qint64 written = qint64(info.st_mtim.tv_sec) * NsPerSecond + info.st_mtim.tv_nsec;
    return WrittenBeforeRun(written, info.st_mtim.tv_nsec == 0, runStartNs);
}

}  // namespace quorvane
