// The Scenes menu commands that change the set of scenes: add and name,
// rename, duplicate, delete, copy and paste through the buffer, revert. The
// table changes first, through the pure table edits; the widgets follow once.
#include <QScopedValueRollback>

#include "documents/Paths.h"
#include "documents/ProjectFile.h"
#include "model/SceneTableEdits.h"
#include "pictures/PictureListController.h"
#include "scenes/EditPanelController.h"
#include "scenes/SceneListController.h"
#include "scenes/SceneNames.h"
#include "scenes/SceneTextsController.h"
#include "session/EditorSession.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

bool IsNeverSavedFile(const QString& dialogFileName)
{
    return FileNameOfPath(dialogFileName).startsWith(QLatin1String("New"));
}

}  // namespace

QStringList frmMain::SceneNamesInTable() const
{
    QStringList names;
    names.reserve(CurrentScenes.size());
    // A new file's unnamed first record is not a scene yet: it has no entry.
    const int count = EditorSession::SceneCount(*this);
    for (int i = 0; i < count; ++i)
        names << CurrentScenes[i].SceneName;
    return names;
}

void frmMain::mnuNewScene_Click()
{
    if (!DuplicatingScene)
        NamingNewScene = true;
    AppendingScene = true;
    Panel->Open({.Use = PanelUse::NameScene, .Text = QString()});
    Pictures->ListWindow->PreviewSelection();
    Documents[size_t(ActiveTab)].SceneIndex = CurrentSceneIndex;
}

void frmMain::cmdSaveScene_Click()
{
    const qint16 old = CurrentSceneIndex;
    const QString name = txtSceneSave->toPlainText();
    if (name.isEmpty())
        return;
    NamingNewScene = true;
    if (!SceneNameIsValid(name, SceneNamesInTable())) {
        Plat.MsgBox(SceneNameRulesMessage(NewLine));
        return;
    }
    frmSceneSave->hide();
    ClearCanvas();  // takes the name from the panel and makes the new record current
    Documents[size_t(ActiveTab)].FirstSceneUnnamed = false;
    SceneList->InsertEntry(CurrentSceneIndex, Qt::Unchecked);
    lstSceneNames->setCurrentRow(CurrentSceneIndex);
    txtOperatorMsg->clear();
    txtInfoRead->clear();
    Panel->Close();

    if (DuplicatingScene) {
        CopyScene(*this, old, CurrentSceneIndex);
        ShowScene();
        DuplicatingScene = false;
        Scene& copy = CurrentScenes[CurrentSceneIndex];
        copy.SceneName = name;
        copy.SceneText.clear();
        txtOperatorMsg->clear();
    } else if (!SceneBufferIsEmpty()
               && Plat.MsgBox(QStringLiteral("Paste buffer contents into New Scene?"),
                              Platform::Buttons::YesNo)
                      == Platform::Answer::Yes) {
        const QScopedValueRollback pasting(PastingIntoNewScene, true);
        mnuPasteBuffer_Click();
    } else {
        Pictures->ShowPictureList();  // its choice or its Exit gives the new scene a picture
    }

    if (EditorSession::SceneCount(*this) > 1)
        UpdateHistory(true, false, false, HistoryMode::Active, 0);
    SceneTexts->ShowInformation();
    lstSceneNames->setFocus();
    const int tab = ActiveTab;
    Documents[size_t(tab)].SceneIndex = CurrentSceneIndex;
    // A new file's first scene is its saved state until the first save.
    if (CurrentSceneIndex == 0 && IsNeverSavedFile(DialogFileName))
        StoreTabSavedScenes(*this, tab);
}

void frmMain::mnuRenameScene_Click()
{
    const Scene* s = CanvasScene();
    if (!s)
        return;
    Panel->Open({.Use = PanelUse::RenameScene, .Text = s->SceneName, .SelectText = true});
}

void frmMain::cmdRenameScene_Click()
{
    const QString name = txtSceneSave->toPlainText();
    if (name.isEmpty())
        return;
    if (!SceneNameIsValid(name, SceneNamesInTable())) {
        Plat.MsgBox(SceneNameRulesMessage(NewLine));
        return;
    }
    CurrentScenes[CurrentSceneIndex].SceneName = name;
    // The entry is made anew with the scene's mark: the list never shows a
    // mark other than the one the file will hold.
    delete lstSceneNames->takeItem(CurrentSceneIndex);
    const bool checked = CurrentScenes[CurrentSceneIndex].CheckBox == QLatin1String("True");
    SceneList->InsertEntry(CurrentSceneIndex, checked ? Qt::Checked : Qt::Unchecked);
    lstSceneNames->setCurrentRow(CurrentSceneIndex);
    Panel->Close();
    SceneTexts->ShowInformation();
    lstSceneNames->setFocus();
}

void frmMain::mnuCopyScene_Click()
{
    DuplicatingScene = true;
    mnuNewScene_Click();
    Documents[size_t(ActiveTab)].SceneIndex = CurrentSceneIndex;
}

void frmMain::mnuDeleteScene_Click()
{
    const Scene* shown = CanvasScene();
    if (!shown || EditorSession::SceneCount(*this) == 0)
        return;
    if (Plat.MsgBox(QStringLiteral("Delete the scene titled: '") + shown->SceneName
                        + QStringLiteral("'?"),
                    Platform::Buttons::OkCancel)
        != Platform::Answer::Ok)
        return;
    const QScopedValueRollback deleting(DeletingScene, true);
    const int at = CurrentSceneIndex;
    if (EditorSession::SceneCount(*this) == 1) {
        CloseFile();  // the only scene: the whole file goes, without the save question
        return;
    }
    const int tab = ActiveTab;
    RemoveScene(*this, tab, at);
    // The saved copy follows, so Revert finds each scene's own saved state.
    FollowRemove(Documents[size_t(tab)].Saved, at);
    RevertScenes = CurrentScenes;
    delete lstSceneNames->takeItem(at);
    lstSceneNames->setCurrentRow(CurrentSceneIndex);
    ShowScene();
    UpdateHistory(false, false, true, HistoryMode::Active, 0);
    SceneTexts->ShowInformation();
}

void frmMain::mnuCopyBuffer_Click()
{
    if (const Scene* s = CanvasScene())
        SceneBuffer = *s;
}

bool frmMain::SceneBufferIsEmpty() const
{
    return SceneBuffer.PicName.isEmpty();
}

void frmMain::mnuPasteBuffer_Click()
{
    if (SceneBufferIsEmpty()) {
        Plat.MsgBox(QStringLiteral("The buffer is empty!"));
        return;
    }
    Scene* target = CanvasScene();
    if (!target)
        return;
    if (!PastingIntoNewScene
        && Plat.MsgBox(QStringLiteral("Overwrite current scene?"), Platform::Buttons::OkCancel)
               != Platform::Answer::Ok)
        return;
    // The scene keeps its own name and check mark; only its content changes.
    const QString name = target->SceneName;
    const QString mark = target->CheckBox;
    *target = SceneBuffer;
    target->SceneName = name;
    target->CheckBox = mark;
    RevertScenes = CurrentScenes;
    ShowScene();
    SceneTexts->ShowInformation();
}

void frmMain::RevertScene()
{
    if (cmdOK->isVisible())
        cmdOK->setFocus();
    const int tab = ActiveTab;
    LoadRevertFromTab(*this, tab);
    const int at = CurrentSceneIndex;
    if (IsNeverSavedFile(DialogFileName) || at < 0 || at >= RevertScenes.size()
        || RevertScenes[at].PicName.isEmpty() || at >= CurrentScenes.size()) {
        Plat.MsgBox(QStringLiteral("This scene has not been previously saved. Cannot Revert."));
        return;
    }
    if (!ViewerMode
        && Plat.MsgBox(QStringLiteral("Revert this scene to previously saved configuration?"),
                       Platform::Buttons::OkCancel)
               != Platform::Answer::Ok)
        return;
    // The name stays what the list shows: a scene renamed since the save keeps
    // its new, unique name, so the list and the table never disagree.
    const QString name = CurrentScenes[at].SceneName;
    CurrentScenes[at] = RevertScenes[at];
    CurrentScenes[at].SceneName = name;
    ShowScene();
    SceneTexts->ShowInformation();
}
