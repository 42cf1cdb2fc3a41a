/*
 * Builds the Open Recent submenu from the stored list and turns clicks into calls on the hooks.
 * Opening the File menu refills the submenu, and UpdateItems then sets what is enabled from the
 * current command facts. Files and mnuRecentFileArray are filled together and share one index,
 * which the click handlers and the enabling rules rely on. Remembering or clearing goes through
 * the store, not through the menu's copy.
 */
#include "shell/RecentFilesController.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "documents/Paths.h"
#include "model/AppState.h"
#include "session/CommandFacts.h"
#include "shell/RecentFiles.h"

namespace quorvane {

RecentFilesController::RecentFilesController(const AppState& session, QMenu* fileMenu,
                                             QAction* before, bool controlledRun, Hooks hooks)
    : Session(session), ControlledRun(controlledRun), Ask(std::move(hooks))
{
    mnuOpenRecent = new QMenu(QStringLiteral("Open &Recent"), fileMenu);
    mnuOpenRecent->setToolTipsVisible(true);  // the full path of each file
    fileMenu->insertMenu(before, mnuOpenRecent);
    // Not the submenu's own: its clear() must not delete it.
    mnuClearRecent = new QAction(QStringLiteral("&Clear List"), fileMenu);
    QObject::connect(mnuClearRecent, &QAction::triggered, mnuClearRecent,
                     [this] { mnuClearRecent_Click(); });
    QObject::connect(fileMenu, &QMenu::aboutToShow, mnuOpenRecent, [this] { FillRecentMenu(); });
    // Calls Ask.FactsNow before the constructor returns, so that hook must already work by then.
    FillRecentMenu();
}

void RecentFilesController::FillRecentMenu()
{
    // The menu's own items go with clear(); Clear is kept apart.
    mnuOpenRecent->clear();
    mnuRecentFileArray.clear();
    Files.clear();
    const QStringList paths = ControlledRun ? QStringList() : ReadRecentFiles();
    for (int k = 0; k < paths.size(); ++k) {
        const QString& path = paths[k];
        // Whether the file exists is looked up here and kept; UpdateItems reuses the answer until
        // the next fill.
        Files << Listed{path, QFileInfo(path).isFile()};
        // "&1 pump.zvq": the digit is the item's access key.
        QString name = FileNameOfPath(path);
        // A single ampersand would be taken as an access key: "R&D.zvq" becomes "&1 R&&D.zvq" and
        // shows as "1 R&D.zvq".
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* item = mnuOpenRecent->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(name));
        item->setToolTip(QDir::toNativeSeparators(path));
        QObject::connect(item, &QAction::triggered, item,
                         [this, k] { mnuRecentFileArray_Click(k); });
        mnuRecentFileArray << item;
    }
    if (!paths.isEmpty())
        mnuOpenRecent->addSeparator();
    mnuOpenRecent->addAction(mnuClearRecent);
    // Comes last because it walks the items just added.
    UpdateItems(Ask.FactsNow());
}

void RecentFilesController::UpdateItems(const CommandFacts& facts)
{
    // Open File without its dialog: usable when Open File is; a missing file is greyed.
    for (qsizetype k = 0; k < mnuRecentFileArray.size(); ++k)
        mnuRecentFileArray[k]->setEnabled(RecentFileEnabled(facts, Files[k].FileThere));
    mnuClearRecent->setEnabled(ClearRecentEnabled(facts, !Files.isEmpty()));
}

void RecentFilesController::RememberRecentFile(const QString& path)
{
    if (ControlledRun || Session.ViewerMode || path.isEmpty())
        return;
    // Starts from the stored list, not Files, so entries another run added since the last fill are
    // kept. The absolute path still holds when a later run starts in another folder.
    WriteRecentFiles(WithRecentFile(ReadRecentFiles(), QFileInfo(path).absoluteFilePath()));
}

void RecentFilesController::mnuRecentFileArray_Click(int index)
{
    if (index < 0 || index >= Files.size())
        return;
    // The path is copied into a new list, so it stays valid if opening the file leads to a refill
    // that empties Files.
    Ask.OpenFiles({Files[index].Path});
}

void RecentFilesController::mnuClearRecent_Click()
{
    if (ControlledRun)
        return;
    WriteRecentFiles({});
    // Refills at once so the items match the emptied store; mnuClearRecent, whose click led here,
    // survives the clear() because fileMenu owns it.
    FillRecentMenu();
}

}  // namespace quorvane
