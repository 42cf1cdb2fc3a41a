#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

constexpr int MaxOpenFiles = 10;

// What a save writes: the file the tab is named after, or the tab's swap file.
enum class SaveTarget { Named, Swap };

// The open files are entries 0..n-1 of the path list; entry n is a spare.
int OpenFileCount(const QStringList& openFilePaths);
// Any open file with this path, ignoring letter case.
bool PathAlreadyOpen(const QStringList& openFilePaths, const QString& path);
// The file of a tab other than the active one has exactly this path.
bool PathOpenInOtherTab(const QStringList& openFilePaths, int activeTab, const QString& path);

// A file name without its three-letter extension; names too short for one,
// or without one, are kept whole, so every file gets a usable swap name.
QString SwapBaseName(const QString& fileName);
// The swap file name for a project path: "<base>_temp.bak", or
// "<base>_<n>_temp.bak" when another open file already uses that name.
QString SwapFileNameFor(const QString& projectPath, const QStringList& namesInUse);

// Messages of the open and new commands.
QString TenFilesOpenMessage(const QString& newLine);
QString TenFilesNewMessage(const QString& newLine);

}  // namespace quorvane
