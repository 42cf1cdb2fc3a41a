#pragma once

#include <QString>

namespace quorvane {

// The file-name part of a path: after the last "\" or "/" (files written on
// Windows name their folders with "\").
QString FileNameOfPath(const QString& path);
// The file a scene's picture is read from: the tutorial and the demo project
// take theirs from the sample folder, whatever folder they name.
QString ScenePicturePath(const QString& programFolder, const QString& projectPath,
                         const QString& picName);
// The folder part, without the separator; the program folder when there is none.
QString FolderOfPath(const QString& path, const QString& programFolder);
// A tab's caption: a three-letter extension dropped, then at most six
// characters ("Compressor.zvq" gives "Comp~r").
QString ShortTabCaption(const QString& fileName);

// A path as a message shows it. Up to MaxPathInMessage characters it is
// unchanged; a longer one keeps its start and its end, where the file name
// stands, with "..." between, so the message box still fits the screen.
constexpr qsizetype MaxPathInMessage = 260;
QString ElidedPath(const QString& path);

}  // namespace quorvane
