// Feeds any bytes to the command-line rules, as a controller's arguments (a
// NUL byte ends one argument, as it ends each of argv). The line must split
// into at most eight fields that give the line back, and each field rule must
// answer within its bounds.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <unistd.h>

#include "viewer/CommandLine.h"

using namespace quorvane;

namespace {

void Check(bool holds)
{
    if (!holds)
        abort();
}

// The time-out rule on its own terms: a plain decimal of zero or more gives
// the whole part of seconds + 1 ticks, held to the largest count; anything
// else gives none.
void CheckTimeOut(const QString& field)
{
    const std::optional<TimeOut> t = TimeOutOf(field);
    bool plain = !field.isEmpty();
    int digits = 0;
    int points = 0;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c.unicode() >= '0' && c.unicode() <= '9')
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else if (!(i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-'))))
            plain = false;
    }
    plain = plain && digits > 0 && points <= 1 && field.toDouble() >= 0;
    Check(t.has_value() == plain);
    if (!t)
        return;
    Check(t->Ticks >= 0 && t->Ticks <= MaxTimeOutTicks);
    const double ticks = std::trunc(std::fabs(field.toDouble() + 1));
    Check(t->Clamped == (ticks > MaxTimeOutTicks));
    if (!t->Clamped)
        Check(t->Ticks == qint16(ticks));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> arguments = bytes.split('\0');
    const QString line = CommandLineOfArguments(arguments);
    // A path named by its descriptor keeps that descriptor open; not here.
    if (line.startsWith(QLatin1String("/proc/self/fd/"))) {
        bool ok = false;
        const int fd = line.mid(14, line.indexOf(QLatin1Char(',')) - 14).toInt(&ok);
        if (ok)
            ::close(fd);
    }

    const QStringList fields = SplitCommandLine(line);
    Check(fields.size() >= 1 && fields.size() <= CommandLineFields);
    Check(fields.size() == qMin<qsizetype>(CommandLineFields, line.count(QLatin1Char(',')) + 1));
    const QString joined = fields.join(QLatin1Char(','));
    Check(line.startsWith(joined));
    Check(joined.size() == line.size() || line[joined.size()] == QLatin1Char(','));

    for (int i = 0; i < CommandLineFields + 1; ++i)
        for (const char* keyword : {"SMALL", "HUGE", "ONTOP", "UL", "UR", "LL", "LR"})
            Check(IsKeyword(fields, i, keyword)
                  == (i < fields.size() && fields[i].toUpper() == QLatin1String(keyword)));
    for (const QString& field : fields) {
        CheckTimeOut(field);
        const LaunchKind kind = LaunchKindOf(field);
        Check((kind == LaunchKind::Demo) == (field.toUpper() == QLatin1String("DEMO")));
        Check((kind == LaunchKind::Locator) == (field.toUpper() == QLatin1String("LOCATOR")));
    }
    return 0;
}
