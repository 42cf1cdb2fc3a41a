#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvane {

constexpr int MaxOpenFiles = 10;

// What OpenFile is asked to bring into the active tab.
enum class OpenKind {
    Project,  // a project file, into a tab of its own
    NewFile,  // a new file's path is recorded; nothing is read
};
struct OpenRequest {
    OpenKind Kind = OpenKind::Project;
    // The file to open; for a project, empty asks the open dialog for one.
    QString Path;
    // Once the open is accepted, ActiveFileName (what Save writes, and how
    // ShowScene finds the pictures) and the dialog's FileName become these;
    // none keeps the name as it stands. A refused open changes neither.
    std::optional<QString> ActiveName;
    std::optional<QString> DialogName;
};

// Why an open is refused, when it is: ten files at most, each file once.
enum class OpenRefusal { None, TenFiles, AlreadyOpen, Silent };
OpenRefusal RefusalOf(const QStringList& openFilePaths, int tabCount, const QString& path,
                      bool swapFile);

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
