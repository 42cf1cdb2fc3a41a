/*
 * Runs the Scenes menu's commands on the active file's table of scenes. Adding, duplicating and
 * renaming take two stages: a command opens the edit panel, and the panel's button later calls
 * NameScene or Rename to change the table. What was asked for waits in Asked between the stages.
 * The other commands act at once on the scene at Session.CurrentSceneIndex, some after a question.
 * The record is changed before the hooks that redraw the list, canvas and texts, because those
 * hooks read it.
 */
#include "scenes/SceneCommandsController.h"

#include <QPushButton>
#include <QScopedValueRollback>

#include "documents/Paths.h"
#include "model/AppState.h"
#include "model/SceneTableEdits.h"
#include "platform/Platform.h"
#include "scenes/SceneNames.h"
#include "session/EditorSession.h"
#include "undo/UndoTransaction.h"

namespace quorvane {

namespace {

// The captions name the commands' undo steps too, whether the menu item or
// the button standing for it runs the command.
constexpr const char* NewSceneCaption = "Add New &Scene";
constexpr const char* RenameCaption = "&Rename Scene";
constexpr const char* DuplicateCaption = "&Duplicate Scene";
constexpr const char* RevertCaption = "Re&vert Scene";

// Goes by the name alone: the part after the path must start with "New", case included. NameScene
// and Revert both rely on it.
bool IsNeverSavedFile(const QString& dialogFileName)
{
    return FileNameOfPath(dialogFileName).startsWith(QLatin1String("New"));
}

}  // namespace

// The references are kept, so what they refer to must outlive the controller. The hooks are called
// without a test, and an empty std::function throws when called, so a hook must be set before a
// command that uses it runs.
SceneCommandsController::SceneCommandsController(AppState& session, Platform& platform,
                                                 UndoTransactions& transactions, Hooks hooks)
    : Session(session), Plat(platform), Transactions(transactions), Ask(std::move(hooks))
{
}

std::vector<MenuCommand> SceneCommandsController::MenuCommands()
{
    using R = CommandRule;
    // The Run lambdas capture this, so no row may be run once the controller is gone. Revert has a
    // wider rule than the others and handles ViewerMode itself.
    return {
        {.Caption = NewSceneCaption,
         .Rule = R::EditingInEditor,
         .Run = [this] { NewSceneCommand(); }},
        {.Caption = RenameCaption, .Rule = R::EditingInEditor, .Run = [this] { RenameCommand(); }},
        {.Caption = DuplicateCaption, .Rule = R::EditingInEditor, .Run = [this] { Duplicate(); }},
        {.Caption = "&Delete Scene", .Rule = R::EditingInEditor, .Run = [this] { Delete(); }},
        {.Caption = "&Copy Scene to Buffer",
         .Rule = R::EditingInEditor,
         .Flags = SeparatorBefore,
         .Run = [this] { CopyToBuffer(); }},
        {.Caption = "&Paste Scene from Buffer",
         .Rule = R::EditingInEditor,
         .Run = [this] { PasteFromBuffer(); }},
        {.Caption = RevertCaption, .Rule = R::Editing, .Run = [this] { Revert(); }},
    };
}

void SceneCommandsController::ConnectButtons(QPushButton& name, QPushButton& rename,
                                             QPushButton& revert)
{
    // The step is opened before the command and closes when the lambda ends, so it spans the whole
    // change. NameStep has to be read first: NameScene resets Asked, after which Duplicating() is
    // false and a copy would be named as a plain new scene.
    connect(&name, &QPushButton::clicked, this, [this] {
        const UndoTransaction step(Transactions, NameStep());
        NameScene();
    });
    // This runs Rename, which changes the table; the menu item with the same caption only opens
    // the panel.
    connect(&rename, &QPushButton::clicked, this, [this] {
        const UndoTransaction step(Transactions, StepName(QLatin1String(RenameCaption)));
        Rename();
    });
    connect(&revert, &QPushButton::clicked, this, [this] {
        const UndoTransaction step(Transactions, StepName(QLatin1String(RevertCaption)));
        Revert();
    });
}

QString SceneCommandsController::NameStep() const
{
    return StepName(QLatin1String(Duplicating() ? DuplicateCaption : NewSceneCaption));
}

// Gives null when the current index lies outside the table. The pointer leads into CurrentScenes,
// so it must not be used after records are added or removed.
Scene* SceneCommandsController::ShownScene()
{
    const int at = Session.CurrentSceneIndex;
    if (at < 0 || at >= Session.CurrentScenes.size())
        return nullptr;
    return &Session.CurrentScenes[at];
}

QStringList SceneCommandsController::NamesInTable() const
{
    QStringList names;
    // A new file's unnamed first record is not a scene yet: it has no entry.
    const int count = EditorSession::SceneCount(Session);
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << Session.CurrentScenes[i].SceneName;
    return names;
}

void SceneCommandsController::AskNewScene(const NewScene& request)
{
    // Kept until NameScene uses it up or ForgetNewScene drops it; a refused name leaves it in
    // place for the next try.
    Asked = request;
    // A copy takes the original's picture; any other new scene is named and
    // then given a picture.
    if (!request.DuplicateOf)
        Session.NamingNewScene = true;
    Ask.OpenPanel(
        {.Use = PanelUse::NameScene, .Text = QString(), .OfferCancel = request.OfferCancel});
}

void SceneCommandsController::NewSceneCommand()
{
    AskNewScene({});
    Ask.PreviewPictureList();
    // No record exists yet, so this is still the scene that was shown when the command ran.
    Session.Documents[size_t(Session.ActiveTab)].SceneIndex = Session.CurrentSceneIndex;
}

void SceneCommandsController::Duplicate()
{
    AskNewScene({.DuplicateOf = Session.CurrentSceneIndex});
    Ask.PreviewPictureList();
    Session.Documents[size_t(Session.ActiveTab)].SceneIndex = Session.CurrentSceneIndex;
}

void SceneCommandsController::NameScene()
{
    // Read before StartNewScene makes the new record current; a duplicate is copied from this
    // index. DuplicateOf only decides that a copy is made.
    const qint16 old = Session.CurrentSceneIndex;
    const QString name = Ask.PanelText();
    if (name.isEmpty())
        return;
    Session.NamingNewScene = true;
    // A refused name leaves the panel open and Asked untouched, so the next press still knows
    // whether to append or to copy.
    if (!SceneNameIsValid(name, NamesInTable())) {
        Plat.MsgBox(SceneNameRulesMessage(Session.NewLine));
        return;
    }
    // Without a request the panel was opened for a new file's first scene.
    const NewScene request = Asked.value_or(NewScene{.Append = false});
    Asked.reset();
    Ask.StartNewScene(request.Append);
    const int tab = Session.ActiveTab;
    Session.Documents[size_t(tab)].FirstSceneUnnamed = false;
    // The entry has to be in the list before SelectCurrent can select it.
    Ask.InsertEntry(Session.CurrentSceneIndex, Qt::Unchecked);
    Ask.SelectCurrent();
    Ask.ClearTexts();
    Ask.ClosePanel();

    if (request.DuplicateOf) {
        // The name is set after the copy, so the new record bears the typed name whatever
        // CopyScene brings over. ShowScene has put the original's text in its box, so the texts
        // are emptied a second time, along with the record's SceneText.
        CopyScene(Session, old, Session.CurrentSceneIndex);
        Ask.ShowScene();
        Scene& copy = Session.CurrentScenes[Session.CurrentSceneIndex];
        copy.SceneName = name;
        copy.SceneText.clear();
        Ask.ClearTexts();
    } else if (!BufferIsEmpty()
               && Plat.MsgBox(QStringLiteral("Paste buffer contents into New Scene?"),
                              Platform::Buttons::YesNo)
                      == Platform::Answer::Yes) {
        // Holds only for this block and falls back by itself, so later pastes ask before
        // overwriting.
        const QScopedValueRollback pasting(PastingIntoNewScene, true);
        PasteFromBuffer();
    } else {
        Ask.ShowPictureList();
    }

    // A file's first scene is not added to the history here.
    if (EditorSession::SceneCount(Session) > 1)
        Ask.AddToHistory();
    Ask.ShowInformation();
    Ask.FocusList();
    Session.Documents[size_t(tab)].SceneIndex = Session.CurrentSceneIndex;
    // A new file's first scene is its saved state until the first save.
    if (Session.CurrentSceneIndex == 0 && IsNeverSavedFile(Session.DialogFileName))
        StoreTabSavedScenes(Session, tab);
}

void SceneCommandsController::RenameCommand()
{
    if (const Scene* s = ShownScene())
        Ask.OpenPanel({.Use = PanelUse::RenameScene, .Text = s->SceneName, .SelectText = true});
}

void SceneCommandsController::Rename()
{
    const QString name = Ask.PanelText();
    if (name.isEmpty())
        return;
    if (!SceneNameIsValid(name, NamesInTable())) {
        Plat.MsgBox(SceneNameRulesMessage(Session.NewLine));
        return;
    }
    const int at = Session.CurrentSceneIndex;
    Scene& s = Session.CurrentScenes[at];
    s.SceneName = name;
    // The entry is made anew with the scene's mark: the list never shows a
    // mark other than the one the file will hold.
    Ask.RemoveEntry(at);
    Ask.InsertEntry(at, s.CheckBox == QLatin1String("True") ? Qt::Checked : Qt::Unchecked);
    Ask.SelectCurrent();
    Ask.ClosePanel();
    Ask.ShowInformation();
    Ask.FocusList();
}

void SceneCommandsController::Delete()
{
    const Scene* shown = ShownScene();
    // A new file's unnamed first record can be shown while the count is still 0; there is nothing
    // to delete then.
    if (!shown || EditorSession::SceneCount(Session) == 0)
        return;
    if (Plat.MsgBox(QStringLiteral("Delete the scene titled: '") + shown->SceneName
                        + QStringLiteral("'?"),
                    Platform::Buttons::OkCancel)
        != Platform::Answer::Ok)
        return;
    // Stays set through the hooks below, CloseFile included, and is put back on either way out.
    const QScopedValueRollback deleting(Session.DeletingScene, true);
    // Held apart from CurrentSceneIndex so that the table, the saved copy and the list drop the
    // same position. Deleting index 2 of five moves the scenes at 3 and 4 down to 2 and 3 in each.
    const int at = Session.CurrentSceneIndex;
    if (EditorSession::SceneCount(Session) == 1) {
        Ask.CloseFile();
        return;
    }
    const int tab = Session.ActiveTab;
    RemoveScene(Session, tab, at);
    // The saved copy follows, so Revert finds each scene's own saved state.
    FollowRemove(Session.Documents[size_t(tab)].Saved, at);
    Session.RevertScenes = Session.CurrentScenes;
    Ask.RemoveEntry(at);
    Ask.SelectCurrent();
    Ask.ShowScene();
    // The history steps to scenes by index, and the indexes after the deleted one have shifted.
    Ask.ResetHistory();
    Ask.ShowInformation();
}

void SceneCommandsController::CopyToBuffer()
{
    // The whole record goes in, name and check mark included; pasting puts the target's own two
    // back.
    if (const Scene* s = ShownScene())
        Session.SceneBuffer = *s;
}

bool SceneCommandsController::BufferIsEmpty() const
{
    // The picture name decides: a scene copied without a picture leaves the buffer counting as
    // empty.
    return Session.SceneBuffer.PicName.isEmpty();
}

void SceneCommandsController::PasteFromBuffer()
{
    if (BufferIsEmpty()) {
        Plat.MsgBox(QStringLiteral("The buffer is empty!"));
        return;
    }
    Scene* target = ShownScene();
    if (!target)
        return;
    if (!PastingIntoNewScene
        && Plat.MsgBox(QStringLiteral("Overwrite current scene?"), Platform::Buttons::OkCancel)
               != Platform::Answer::Ok)
        return;
    // The scene keeps its own name and check mark; only its content changes.
    const QString name = target->SceneName;
    const QString mark = target->CheckBox;
    *target = Session.SceneBuffer;
    // Keeping the name keeps it unique in the table, and since neither name nor mark changes, the
    // list entry needs no rebuilding.
    target->SceneName = name;
    target->CheckBox = mark;
    Session.RevertScenes = Session.CurrentScenes;
    Ask.ShowScene();
    Ask.ShowInformation();
}

void SceneCommandsController::Revert()
{
    Ask.FocusViewerOK();
    const int tab = Session.ActiveTab;
    // Must come before the tests below, which read RevertScenes.
    LoadRevertFromTab(Session, tab);
    const int at = Session.CurrentSceneIndex;
    // The range tests stand before the indexing they protect. A saved record with no picture name
    // counts as never saved.
    if (IsNeverSavedFile(Session.DialogFileName) || at < 0 || at >= Session.RevertScenes.size()
        || Session.RevertScenes[at].PicName.isEmpty() || at >= Session.CurrentScenes.size()) {
        Plat.MsgBox(QStringLiteral("This scene has not been previously saved. Cannot Revert."));
        return;
    }
    // In viewer mode the scene is reverted without a question.
    if (!Session.ViewerMode
        && Plat.MsgBox(QStringLiteral("Revert this scene to previously saved configuration?"),
                       Platform::Buttons::OkCancel)
               != Platform::Answer::Ok)
        return;
    // The name stays what the list shows: a scene renamed since the save keeps
    // its new, unique name, so the list and the table never disagree.
    const QString name = Session.CurrentScenes[at].SceneName;
    Session.CurrentScenes[at] = Session.RevertScenes[at];
    Session.CurrentScenes[at].SceneName = name;
    Ask.ShowScene();
    Ask.ShowInformation();
}

}  // namespace quorvane
