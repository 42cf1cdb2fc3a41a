// Save File, Save File As and Close File.
#include <QFileInfo>
#include <QScopedValueRollback>

#include "canvas/CanvasController.h"
#include "documents/OpenFiles.h"
#include "documents/Paths.h"
#include "documents/SwapFiles.h"
#include "shell/RecentFilesController.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

const QString SaveFilter = QStringLiteral("zvq Files (*.zvq)");

}  // namespace

// Saves the active tab under its own name, or asks for one through AskSaveName when ActiveFileName
// is empty or its file part starts with "New". SaveFileAs relies on the empty case to force the
// question. The result is true only after the scenes were written.
bool frmMain::SaveFile()
{
    if (!FileIsOpen())
        return false;  // nothing to save without a file
    const int active = ActiveTab;

    const QString name = FileNameOfPath(ActiveFileName);
    const bool ask = ActiveFileName.isEmpty() || name.startsWith(QLatin1String("New"));

    if (ask) {
        switch (AskSaveName(active)) {
        case SaveNaming::Chosen:
            break;
        case SaveNaming::Cancelled:
            return SaveFailed();
        case SaveNaming::Refused:
            // AskSaveName has already put the refused path in ActiveFileName. Left there, the next
            // save could write to it without asking; emptied, it makes the next save ask again.
            DialogFileName.clear();
            ActiveFileName.clear();
            return false;
        }
    } else {
        DialogFileName = ActiveFileName;
    }

    if (!DialogFileName.isEmpty() && !WriteActiveScenes())
        return SaveFailed();
    Recent->RememberRecentFile(DialogFileName);

    // A new file takes its name only once it was written under it.
    if (ask && FileTabs->tabText(active).toUpper().startsWith(QLatin1String("NEW"))) {
        FileTabs->setTabText(active, ShortTabCaption(FileNameOfPath(DialogFileName)));
        OpenFilePaths[active] = DialogFileName;
        AssignSwapName(active, DialogFileName);
    }
    // During a tab switch or a load the pointer is left as it is, because that larger operation is
    // still running.
    if (!SwitchingTabs && !LoadingFile)
        Plat.SetBusyPointer(false);
    // What was just written becomes the state to revert to, both for the active scenes and for the
    // tab.
    RevertScenes = CurrentScenes;
    StoreTabSavedScenes(*this, active);
    lstSceneNames->setFocus();
    if (FileIsOpen())
        SetCommandAvailability(true, true);
    return true;
}

// Common way out for a cancelled dialog and a failed write. It leaves both file names alone and
// returns false, so SaveFile can return its result directly.
bool frmMain::SaveFailed()
{
    if (FileIsOpen())
        SetCommandAvailability(true, true);
    if (!SwitchingTabs && !LoadingFile)
        Plat.SetBusyPointer(false);
    return false;
}

// Hands the path back in DialogFileName, which stays empty unless the result is Chosen. Cancelled
// leaves ActiveFileName untouched, while Refused leaves the rejected path in it for the caller to
// clear. A typed "plan" becomes "plan.zvq", but "plan.v2" already has a dot and is kept.
frmMain::SaveNaming frmMain::AskSaveName(int active)
{
    DialogFileName.clear();
    SetCommandAvailability(false, false);
    QString chosen = Plat.SaveFileName(OpenDialogFolder, SaveFilter);
    SetCommandAvailability(true, true);
    if (chosen.isEmpty())
        return SaveNaming::Cancelled;
    // A name typed without a kind gets the project kind, or the open
    // dialog, which lists project files only, would never show it again.
    if (!FileNameOfPath(chosen).contains(QLatin1Char('.')))
        chosen += QStringLiteral(".zvq");
    ActiveFileName = chosen;
    if (PathOpenInOtherTab(OpenFilePaths, active, chosen)) {
        Plat.MsgBox(QStringLiteral("Cannot save. That filename is in use."));
        return SaveNaming::Refused;
    }
    // Compared in upper case, so "newsletter.zvq" is refused as well. SaveFile takes a name
    // starting with "New" as not yet chosen and would ask on every save.
    const QString upper = FileNameOfPath(chosen).toUpper();
    if (upper.startsWith(QLatin1String("NEW")) || upper.startsWith(QLatin1String("TUTOR"))) {
        Plat.MsgBox(QStringLiteral("Choose a name that does not start with 'New'or 'Tutor'"));
        return SaveNaming::Refused;
    }
    // Saving over the tab's own path needs no question. Declining counts as Refused, not
    // Cancelled, so SaveFile clears both names.
    if (QFileInfo::exists(chosen) && chosen != OpenFilePaths.value(active)
        && Plat.MsgBox(QStringLiteral("File Already Exists. Overwrite file?"),
                       Platform::Buttons::OkCancel)
               != Platform::Answer::Ok)
        return SaveNaming::Refused;
    DialogFileName = chosen;
    return SaveNaming::Chosen;
}

// Needs DialogFileName set. On success the pointer stays busy for SaveFile to reset; on failure it
// is reset here, before the message box waits for the user.
bool frmMain::WriteActiveScenes()
{
    Plat.SetBusyPointer(true);
    // The table always holds at least one scene, so a file holds one record.
    const WriteResult written =
        WriteProjectFile(DialogFileName, CurrentScenes, int(CurrentScenes.size()), TwipsPerPixelX);
    if (written.Ok)
        return true;
    // The old file is whole and the scenes are still in memory; say so.
    Plat.SetBusyPointer(false);
    Plat.MsgBox(QStringLiteral("Cannot save ") + ElidedPath(DialogFileName) + NewLine
                + written.Reason);
    return false;
}

void frmMain::SaveFileAs()
{
    if (!FileIsOpen())
        return;
    const int active = ActiveTab;
    ActiveFileName.clear();
    const bool written = SaveFile();
    // SaveFile renames only tabs whose caption starts with "New", so a tab that already had a name
    // takes its new path, caption and swap name here.
    if (written && !DialogFileName.isEmpty()
        && !PathOpenInOtherTab(OpenFilePaths, active, DialogFileName)) {
        FileTabs->setTabText(active, ShortTabCaption(FileNameOfPath(DialogFileName)));
        OpenFilePaths[active] = DialogFileName;
        AssignSwapName(active, DialogFileName);
        ActiveFileName = DialogFileName;
    }
    // The attempt emptied or changed both names; they return to the path recorded for this tab, so
    // a plain save goes there again.
    if (!written || DialogFileName.isEmpty()) {
        DialogFileName = OpenFilePaths.value(active);
        ActiveFileName = DialogFileName;
    }
}

// Closes the active tab without saving; the user is only warned, and not in viewer mode or while a
// scene is being deleted. The tab goes first, then its neighbour's document is entered, then the
// closed document's swap file is removed.
void frmMain::CloseFile()
{
    if (!ViewerMode && FileIsOpen() && !DeletingScene
        && Plat.MsgBox(QStringLiteral("If this file needs to be saved, click CANCEL and save it.")
                           + NewLine + NewLine
                           + QStringLiteral("Otherwise, click OK to quit file."),
                       Platform::Buttons::OkCancel)
               != Platform::Answer::Ok)
        return;

    lstSceneScreen->show();
    txtOperatorScreen->show();
    txtInfoScreen->show();
    Picture2->hide();
    const QString rememberedDialog = DialogFileName;
    // Puts the flag back on leaving the function, whichever way that happens.
    const QScopedValueRollback closing(ClosingFile, true);
    Plat.SetBusyPointer(true);

    const int c = ActiveTab;
    // Read before the tab is removed, while c still stands for the closing document. The bound
    // keeps the index inside the slots: -1 reads slot 0.
    const QString closedSwapName = Documents[size_t(qBound(0, c, TabSlotCount - 1))].SwapName;

    if (FileTabs->count() == 1) {
        lstSceneNames->clear();
        txtInfoRead->clear();
        lblCount->clear();
        txtOperatorMsg->clear();
        Image1->setPixmap(QPixmap());
        Canvas->UnloadCanvasElements();
        StartUp();
    }
    // Closing tab 3 selects tab 2; closing tab 0 selects 0 again, as nothing lies to its left.
    RemoveFileTab(c);
    // The tab left of the closed one becomes active, with its document's scenes.
    SelectTabQuietly(c > 0 ? c - 1 : 0);
    if (FileIsOpen()) {
        ActiveFileName = OpenFilePaths.value(ActiveTab);
        EnterActiveDocument();
    }
    // Left in place, this swap file would look like one from a run that crashed.
    if (!closedSwapName.isEmpty())
        Swaps->Remove(closedSwapName);
    if (FileIsOpen())
        RestoreTabScene();

    Picture2->show();
    DialogFileName = rememberedDialog;
    Plat.SetBusyPointer(false);
    lstSceneScreen->hide();
    txtOperatorScreen->hide();
    txtInfoScreen->hide();
    // The tutorial's save lock goes with its tab.
    LearnSaveLock();
    UpdateCommands();
    if (FileIsOpen())
        UpdateHistory(false, false, false, HistoryMode::LoadFromTab, ActiveTab);
    else
        UpdateHistory(false, false, true, HistoryMode::Active, 0);  // no saved history to take
}
