#include "viewer/CommandLine.h"

#include <QRegularExpression>

#include <cmath>

namespace quorvane {

QStringList SplitCommandLine(const QString& commandLine)
{
    QStringList fields = commandLine.split(QLatin1Char(','));
    while (fields.size() > CommandLineFields)
        fields.removeLast();
    return fields;
}

bool IsKeyword(const QStringList& fields, int index, const char* keyword)
{
    return index < fields.size() && fields[index].toUpper() == QLatin1String(keyword);
}

std::optional<qint16> TimeOutTicksOf(const QString& field)
{
    // A decimal number with an optional sign and fraction, nothing else.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (!number.match(field).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double seconds = field.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const double ticks = std::trunc(std::fabs(seconds + 1));
    if (ticks > 32767)
        return std::nullopt;
    return qint16(ticks);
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
