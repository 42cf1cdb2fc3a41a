#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "model/Scene.h"

namespace quorvane {

// The controller's command line: fields split at every comma, nothing quoted,
// escaped or trimmed; fields after the eighth are dropped.
constexpr int CommandLineFields = 8;
QStringList SplitCommandLine(const QString& commandLine);

// The scene that the second field names, compared in upper case as the
// keywords are; -1 when no scene has that name.
int SceneNamedIn(const SceneTable& scenes, const QString& name);

// A keyword matches when the field in upper case equals it exactly.
bool IsKeyword(const QStringList& fields, int index, const char* keyword);

// A file path from the system's bytes. A path that is not UTF-8 cannot be
// named through Qt, which takes every file name as UTF-8; on Linux it is
// opened here and named by its descriptor ("/proc/self/fd/N"), which reaches
// the same file for reading and, through the link, for writing. A path that
// does not lead to a file is decoded as Windows-1252, for the message.
QString PathOfArgument(const QByteArray& path);

// The command line from the arguments after the program's name, as bytes:
// rejoined with spaces where a shell split them, and decoded as UTF-8 when
// valid, else as Windows-1252, as project files are; field 1 is a path as
// PathOfArgument takes it.
QString CommandLineOfArguments(const QList<QByteArray>& arguments);

// What the arguments after the program's name ask for. A desktop opening
// files passes "--edit" and the files' paths: the editor opens each path whole
// (a comma in it is no field separator), each taken as PathOfArgument takes
// it. Anything else is a controller's command line as CommandLineOfArguments
// reads it: a bare path still starts the viewer, and no argument the empty
// editor.
struct Launch {
    bool Edit = false;
    QStringList Files;    // with Edit: the paths, in order
    QString CommandLine;  // without Edit
};
inline constexpr char EditOption[] = "--edit";
Launch LaunchOfArguments(const QList<QByteArray>& arguments);

// The time-out field: one-second ticks, the whole part of |seconds + 1|.
// A count past 16 bits is held to the largest, 32767 ticks; Clamped tells.
struct TimeOut {
    qint16 Ticks = 0;
    bool Clamped = false;
};
constexpr qint16 MaxTimeOutTicks = 32767;
// Nothing when the field is not a decimal number with an optional sign and
// fraction (no spaces, no exponent), or when it is below zero.
std::optional<TimeOut> TimeOutOf(const QString& field);

// The launch modes.
enum class LaunchKind { Plain, Demo, Locator };
LaunchKind LaunchKindOf(const QString& launchMode);

}  // namespace quorvane
