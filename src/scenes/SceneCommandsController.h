#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "model/Scene.h"
#include "scenes/EditPanelRequest.h"
#include "session/MenuCommand.h"

class QPushButton;

namespace quorvane {

class Platform;
class UndoTransactions;
struct AppState;

// The Scenes menu's commands that change the set of scenes: add and name,
// rename, duplicate, delete, copy and paste through the buffer, revert. Each
// changes the table through the pure table edits first; the list, canvas and
// texts follow through the hooks. The menu items are this controller's own
// rows (MenuCommands), so a new scene command is written here alone.
class SceneCommandsController : public QObject {
public:
    struct Hooks {
        std::function<void(const PanelOpening&)> OpenPanel;
        std::function<QString()> PanelText;
        std::function<void()> ClosePanel;
        // The panel goes and a blank record, named from it, becomes the
        // current scene: appended, or as scene 0 of a new file; the canvas
        // is emptied for it.
        std::function<void(bool append)> StartNewScene;
        // The picture list: its selection previewed while a scene is named,
        // and shown so that its choice or Exit gives the new scene a picture.
        std::function<void()> PreviewPictureList;
        std::function<void()> ShowPictureList;
        // The current scene onto the canvas and the scene text; its
        // information; both texts emptied.
        std::function<void()> ShowScene;
        std::function<void()> ShowInformation;
        std::function<void()> ClearTexts;
        // The scene list: entry `at` made anew from its record with `mark`,
        // entry `at` gone, the current scene selected, the list focused.
        std::function<void(int at, Qt::CheckState mark)> InsertEntry;
        std::function<void(int at)> RemoveEntry;
        std::function<void()> SelectCurrent;
        std::function<void()> FocusList;
        // The history: the current scene joins it, or it starts anew.
        std::function<void()> AddToHistory;
        std::function<void()> ResetHistory;
        // The only scene deleted: the file closes, without the save question.
        std::function<void()> CloseFile;
        // A viewer's Revert leaves the focus on its OK button.
        std::function<void()> FocusViewerOK;
    };

    SceneCommandsController(AppState& session, Platform& platform, UndoTransactions& transactions,
                            Hooks hooks);

    // The Scenes menu's first block, in menu order.
    std::vector<MenuCommand> MenuCommands();
    // The panel's naming and renaming buttons, and the tool bar's Revert;
    // each runs as the step of the menu item it stands for.
    void ConnectButtons(QPushButton& name, QPushButton& rename, QPushButton& revert);

    // A new scene is asked for: the panel opens for its name. Appended to
    // the file unless it is a new file's first; a copy of `DuplicateOf`
    // when set.
    struct NewScene {
        bool Append = true;
        std::optional<qint16> DuplicateOf;
        bool OfferCancel = true;
    };
    void AskNewScene(const NewScene& request);
    // The scene asked for is not made (the panel was cancelled).
    void ForgetNewScene() { Asked.reset(); }
    bool Duplicating() const { return Asked && Asked->DuplicateOf; }

    // Commands.
    void NewSceneCommand();
    void NameScene();  // the panel's naming button
    void RenameCommand();
    void Rename();  // the panel's renaming button
    void Duplicate();
    void Delete();
    void CopyToBuffer();
    void PasteFromBuffer();
    void Revert();

    bool BufferIsEmpty() const;
    // The names of the scenes of the active file, in table order.
    QStringList NamesInTable() const;

private:
    Scene* ShownScene();
    QString NameStep() const;

    AppState& Session;
    Platform& Plat;
    UndoTransactions& Transactions;
    Hooks Ask;
    std::optional<NewScene> Asked;
    bool PastingIntoNewScene = false;  // the paste of a new scene asks nothing
};

}  // namespace quorvane
