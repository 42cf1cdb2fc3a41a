#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

// File > Open Recent: the project files last opened or saved, most recent
// first, kept in the user's configuration between runs.
constexpr int MaxRecentFiles = 8;

// The list with the path put first, once; the oldest beyond eight fall off.
QStringList WithRecentFile(QStringList list, const QString& path);

// The configuration file the list is kept in (QSettings' place for the user:
// $XDG_CONFIG_HOME, else ~/.config, then Quorvane/Quorvane.conf).
QString RecentFilesStore();
// The list as kept: what is not a path is left out, and at most eight.
QStringList ReadRecentFiles();
void WriteRecentFiles(const QStringList& list);

// Defaults > Fit New Pictures, kept beside the list (key FitNewPictures); off
// when never set.
bool ReadFitNewPictures();
void WriteFitNewPictures(bool on);

}  // namespace quorvane
