#include "viewer/CommandLine.h"

#include <QRegularExpression>

#include <cmath>

#include <fcntl.h>

#include "documents/TextEncoding.h"

namespace quorvane {

QStringList SplitCommandLine(const QString& commandLine)
{
    QStringList fields = commandLine.split(QLatin1Char(','));
    while (fields.size() > CommandLineFields)
        fields.removeLast();
    return fields;
}

int SceneNamedIn(const SceneTable& scenes, const QString& name)
{
    const QString wanted = name.toUpper();
    for (qsizetype i = 0; i < scenes.size(); ++i)
        if (scenes[i].SceneName.toUpper() == wanted)
            return int(i);
    return -1;
}

bool IsKeyword(const QStringList& fields, int index, const char* keyword)
{
    return index < fields.size() && fields[index].toUpper() == QLatin1String(keyword);
}

std::optional<TimeOut> TimeOutOf(const QString& field)
{
    // A decimal number with an optional sign and fraction, nothing else (and
    // no line feed after it either, which "$" would let through).
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)")));
    if (!number.match(field).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double seconds = field.toDouble(&ok);
    // A count-down cannot run from a time before now: a negative field is as
    // unreadable as a word ("-0" is zero).
    if (!ok || seconds < 0)
        return std::nullopt;
    const double ticks = std::trunc(std::fabs(seconds + 1));
    if (ticks > MaxTimeOutTicks)
        return TimeOut{MaxTimeOutTicks, true};
    return TimeOut{qint16(ticks), false};
}

QString PathOfArgument(const QByteArray& path)
{
    if (IsValidUtf8(path))
        return QString::fromUtf8(path);
#ifdef Q_OS_LINUX
    // O_PATH reads nothing and never waits on a FIFO; the reader opens the
    // descriptor's link as it would open the path.
    const int fd = ::open(path.constData(), O_PATH | O_CLOEXEC);
    if (fd >= 0)
        return QStringLiteral("/proc/self/fd/%1").arg(fd);
#endif
    return FromWindows1252(path);
}

QString CommandLineOfArguments(const QList<QByteArray>& arguments)
{
    const QByteArray line = arguments.join(' ');
    const qsizetype comma = line.indexOf(',');
    const QByteArray path = comma < 0 ? line : line.left(comma);
    const QString rest =
        comma < 0 ? QString() : DecodeProjectText(QByteArrayView(line).sliced(comma));
    return PathOfArgument(path) + rest;
}

Launch LaunchOfArguments(const QList<QByteArray>& arguments)
{
    Launch launch;
    if (arguments.isEmpty() || arguments.first() != EditOption) {
        launch.CommandLine = CommandLineOfArguments(arguments);
        return launch;
    }
    launch.Edit = true;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments[i].isEmpty())
            launch.Files << PathOfArgument(arguments[i]);
    return launch;
}

LaunchKind LaunchKindOf(const QString& launchMode)
{
    const QString upper = launchMode.toUpper();
    if (upper == QLatin1String("DEMO"))
        return LaunchKind::Demo;
    if (upper == QLatin1String("LOCATOR"))
        return LaunchKind::Locator;
    return LaunchKind::Plain;
}

}  // namespace quorvane
