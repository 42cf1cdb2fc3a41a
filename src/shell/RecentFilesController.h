#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QAction;
class QMenu;

namespace quorvane {

struct AppState;
struct CommandFacts;

// File > Open Recent: the project files last opened or saved, read from the
// user's configuration each time the File menu opens (another run may have
// added to it). Choosing one is Open File without its dialog. A controller's
// run neither reads nor writes the list: it leaves the user's settings alone.
class RecentFilesController {
public:
    struct Hooks {
        // Open File without its dialog, for each path.
        std::function<void(const QStringList&)> OpenFiles;
        // The facts the registry's rules read now.
        std::function<CommandFacts()> FactsNow;
    };

    // The submenu goes into fileMenu before `before`, and is filled each time
    // fileMenu opens. controlledRun: a controller started this run.
    RecentFilesController(const AppState& session, QMenu* fileMenu, QAction* before,
                          bool controlledRun, Hooks hooks);

    void FillRecentMenu();
    // After a project file was opened or saved.
    void RememberRecentFile(const QString& path);
    void mnuRecentFileArray_Click(int index);
    void mnuClearRecent_Click();
    // The items follow the registry's rules: a file that is gone is greyed.
    void UpdateItems(const CommandFacts& facts);

    QMenu* mnuOpenRecent = nullptr;
    QVector<QAction*> mnuRecentFileArray;  // the listed files, most recent first
    QAction* mnuClearRecent = nullptr;

private:
    // One listed file, and whether it was there when the menu was filled.
    struct Listed {
        QString Path;
        bool FileThere = false;
    };

    const AppState& Session;
    bool ControlledRun;
    Hooks Ask;
    QList<Listed> Files;
};

}  // namespace quorvane
