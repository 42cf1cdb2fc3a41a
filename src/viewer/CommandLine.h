#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvane {

// The controller's command line: fields split at every comma, nothing quoted,
// escaped or trimmed; fields after the eighth are dropped.
constexpr int CommandLineFields = 8;
QStringList SplitCommandLine(const QString& commandLine);

// A keyword matches when the field in upper case equals it exactly.
bool IsKeyword(const QStringList& fields, int index, const char* keyword);

// One-second ticks of a time-out field: the whole part of |seconds + 1|.
// Nothing when the field is not a number or the count does not fit 16 bits.
std::optional<qint16> TimeOutTicksOf(const QString& field);

// The launch modes.
enum class LaunchKind { Plain, Demo, Locator };
LaunchKind LaunchKindOf(const QString& launchMode);

}  // namespace quorvane
