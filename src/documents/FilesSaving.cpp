// Save File, Save File As and Close File.
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabBar>

#include "documents/FilesController.h"
#include "documents/Paths.h"
#include "documents/ProjectFile.h"
#include "documents/SwapFiles.h"
#include "model/AppState.h"
#include "platform/Platform.h"

namespace quorvane {

namespace {

// Writes the active document to its project file, and takes a closed one off the tab strip.
// Session.DialogFileName carries the target: AskSaveName sets it once its checks pass, or SaveFile
// copies it from the active name, and WriteActiveScenes writes the session's table there. Save As
// takes the same path with the active name emptied, then moves the tab's caption, path and swap
// name to the new file. Closing writes no project file: it drops the tab and brings the
// neighbour's scenes into the session.
const QString SaveFilter = QStringLiteral("zvq Files (*.zvq)");

}  // namespace

bool FilesController::SaveFile()
{
    if (!FileIsOpen())
        return false;  // nothing to save without a file
    const int active = Session.ActiveTab;

    const QString name = FileNameOfPath(Session.ActiveFileName);
    // An empty name is how SaveFileAs forces the dialog. The prefix test is case-sensitive:
    // "New3.zvq", as StartNewFileTab builds it, asks, while "newton.zvq" is saved in place.
    const bool ask = Session.ActiveFileName.isEmpty() || name.startsWith(QLatin1String("New"));

    if (ask) {
        switch (AskSaveName(active)) {
        case SaveNaming::Chosen:
            break;
        case SaveNaming::Cancelled:
            return SaveFailed();
        case SaveNaming::Refused:
            // AskSaveName has already put the refused name into ActiveFileName. Emptied, it cannot
            // become a save target, and the next save asks again.
            Session.DialogFileName.clear();
            Session.ActiveFileName.clear();
            return false;
        }
    } else {
        Session.DialogFileName = Session.ActiveFileName;
    }

    if (!Session.DialogFileName.isEmpty() && !WriteActiveScenes())
        return SaveFailed();
    Ask.RememberRecentFile(Session.DialogFileName);

    // A new file takes its name only once it was written under it. Its tab
    // is captioned after its file name, which the program chose.
    const QString tabFile = FileNameOfPath(Session.OpenFilePaths.value(active));
    // Saving "New2.zvq" as "pump.zvq" renames the tab here, even for a plain Save. A tab with any
    // other recorded name is left to SaveFileAs.
    if (ask && tabFile.toUpper().startsWith(QLatin1String("NEW"))) {
        Tabs.setTabText(active, ShortTabCaption(FileNameOfPath(Session.DialogFileName)));
        Session.OpenFilePaths[active] = Session.DialogFileName;
        AssignSwapName(active, Session.DialogFileName);
    }
    // During a tab switch or a load the pointer belongs to that step.
    if (!Session.SwitchingTabs && !Session.LoadingFile)
        Plat.SetBusyPointer(false);
    Session.RevertScenes = Session.CurrentScenes;
    StoreTabSavedScenes(Session, active);
    Ask.FocusSceneList();
    if (FileIsOpen())
        Ask.AllowCommands(true, true);
    return true;
}

// The result is false throughout, so SaveFile can return this call directly.
bool FilesController::SaveFailed()
{
    if (FileIsOpen())
        Ask.AllowCommands(true, true);
    if (!Session.SwitchingTabs && !Session.LoadingFile)
        Plat.SetBusyPointer(false);
    return false;
}

FilesController::SaveNaming FilesController::AskSaveName(int active)
{
    Session.DialogFileName.clear();
    Ask.AllowCommands(false, false);
    QString chosen = Plat.SaveFileName(Session.OpenDialogFolder, SaveFilter);
    Ask.AllowCommands(true, true);
    if (chosen.isEmpty())
        return SaveNaming::Cancelled;
    // A name typed without a kind gets the project kind, or the open
    // dialog, which lists project files only, would never show it again.
    if (!FileNameOfPath(chosen).contains(QLatin1Char('.')))
        chosen += QStringLiteral(".zvq");
    // The ending is added before the checks, so a typed "pump" is compared as "pump.zvq".
    Session.ActiveFileName = chosen;
    if (PathOpenInOtherTab(Session.OpenFilePaths, active, chosen)) {
        Plat.MsgBox(QStringLiteral("Cannot save. That filename is in use."));
        return SaveNaming::Refused;
    }
    // Compared in capitals, so "newton.zvq" and "Tutorials.zvq" are refused too. A file saved as
    // "New..." would be taken for an unnamed one at its next save.
    const QString upper = FileNameOfPath(chosen).toUpper();
    if (upper.startsWith(QLatin1String("NEW")) || upper.startsWith(QLatin1String("TUTOR"))) {
        Plat.MsgBox(QStringLiteral("Choose a name that does not start with 'New'or 'Tutor'"));
        return SaveNaming::Refused;
    }
    // The tab's own path needs no overwrite question. Declining counts as Refused, not Cancelled.
    if (QFileInfo::exists(chosen) && chosen != Session.OpenFilePaths.value(active)
        && Plat.MsgBox(QStringLiteral("File Already Exists. Overwrite file?"),
                       Platform::Buttons::OkCancel)
               != Platform::Answer::Ok)
        return SaveNaming::Refused;
    Session.DialogFileName = chosen;
    return SaveNaming::Chosen;
}

bool FilesController::WriteActiveScenes()
{
    // On success the pointer stays busy for SaveFile to reset; on failure it is reset before the
    // message shows.
    Plat.SetBusyPointer(true);
    // The table always holds at least one scene, so a file holds one record.
    const WriteResult written =
        WriteProjectFile(Session.DialogFileName, Session.CurrentScenes,
                         int(Session.CurrentScenes.size()), Session.TwipsPerPixelX);
    if (written.Ok)
        return true;
    // The old file is whole and the scenes are still in memory; say so.
    Plat.SetBusyPointer(false);
    Plat.MsgBox(QStringLiteral("Cannot save ") + ElidedPath(Session.DialogFileName)
                + Session.NewLine + written.Reason);
    return false;
}

void FilesController::SaveFileAs()
{
    if (!FileIsOpen())
        return;
    const int active = Session.ActiveTab;
    Session.ActiveFileName.clear();
    const bool written = SaveFile();
    if (written && !Session.DialogFileName.isEmpty()
        && !PathOpenInOtherTab(Session.OpenFilePaths, active, Session.DialogFileName)) {
        Tabs.setTabText(active, ShortTabCaption(FileNameOfPath(Session.DialogFileName)));
        Session.OpenFilePaths[active] = Session.DialogFileName;
        AssignSwapName(active, Session.DialogFileName);
        Session.ActiveFileName = Session.DialogFileName;
    }
    // A cancelled, refused or failed save puts both names back to the tab's recorded path, since
    // the active name was emptied above.
    if (!written || Session.DialogFileName.isEmpty()) {
        Session.DialogFileName = Session.OpenFilePaths.value(active);
        Session.ActiveFileName = Session.DialogFileName;
    }
}

void FilesController::CloseFile()
{
    // The question is skipped in viewer mode, without a file, and while a scene is being deleted.
    if (!Session.ViewerMode && FileIsOpen() && !Session.DeletingScene
        && Plat.MsgBox(QStringLiteral("If this file needs to be saved, click CANCEL and save it.")
                           + Session.NewLine + Session.NewLine
                           + QStringLiteral("Otherwise, click OK to quit file."),
                       Platform::Buttons::OkCancel)
               != Platform::Answer::Ok)
        return;

    Ask.CoverWindow(true);
    const QString rememberedDialog = Session.DialogFileName;
    const QScopedValueRollback closing(Session.ClosingFile, true);
    Plat.SetBusyPointer(true);

    const int c = Session.ActiveTab;
    // Copied before RemoveFileTab drops this slot, or the swap file to delete could no longer be
    // told.
    const QString closedSwapName =
        Session.Documents[size_t(qBound(0, c, TabSlotCount - 1))].SwapName;

    // Tested before the removal, because closing one of two files also leaves a single tab.
    if (TabCount() == 1)
        Ask.BackToNoFile();
    // Closing tab 1 of three first leaves index 1 active, the former tab 2; the selection below
    // then moves to 0. Closing tab 0 stays at 0, the former tab 1.
    RemoveFileTab(c);
    // The tab left of the closed one becomes active, with its document's scenes.
    SelectTabQuietly(c > 0 ? c - 1 : 0);
    if (FileIsOpen()) {
        // Set before the document is entered, because ShowDocumentScenes captions a lone tab from
        // this name.
        Session.ActiveFileName = Session.OpenFilePaths.value(Session.ActiveTab);
        EnterActiveDocument();
    }
    if (!closedSwapName.isEmpty())
        Swaps->Remove(closedSwapName);
    // Entering the document chose its first scene; this returns to the scene its slot remembers.
    if (FileIsOpen())
        RestoreTabScene();

    Ask.CoverWindow(false);
    Session.DialogFileName = rememberedDialog;
    Plat.SetBusyPointer(false);
    // The tutorial's save lock goes with its tab.
    Ask.UpdateCommands();
    // RemoveFileTab has shifted the saved histories, so the new index finds the right one.
    if (FileIsOpen())
        Ask.MoveHistory(HistoryMode::LoadFromTab, Session.ActiveTab);
    else
        Ask.MoveHistory(HistoryMode::Active, 0);  // no saved history to take
}

}  // namespace quorvane
