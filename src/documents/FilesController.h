#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "documents/OpenFiles.h"
#include "model/NavigationHistory.h"

class QTabBar;

namespace quorvane {

class CrashCopyKeeper;
class Platform;
class RunLock;
class SwapFiles;
class UnsavedLook;
struct AppState;
struct ReadResult;

// The open project files and their tabs: New File, Open File, Open Tutorial,
// Save, Save As, Close, the tab switch, this run's swap files with the
// active file's crash copy, and the look of unsaved work (title and tab tool
// tips). It works on the session's documents and drives the tab strip the
// window lays out; what only another part can do goes through its hooks.
class FilesController {
public:
    struct Hooks {
        // The canvas replays a scene's zoom and scroll: a tab change then is
        // its own, not the user's.
        std::function<bool()> CanvasReplaying;
        // The session's command facts: editing allowed or not, and with
        // includeFileCommands the file commands too.
        std::function<void(bool enable, bool includeFileCommands)> AllowCommands;
        // Every command rule applied anew (the tutorial's save lock follows the active tab).
        std::function<void()> UpdateCommands;
        // The navigation history: Active starts the active document's anew;
        // SaveToTab and LoadFromTab keep and bring back tab `tab`'s.
        std::function<void(HistoryMode mode, int tab)> MoveHistory;
        // The scene list: filled from the table, or emptied.
        std::function<void()> FillSceneList;
        std::function<void()> ClearSceneList;
        // Entry `row` (none: as it is) is chosen and its scene shown.
        std::function<void(std::optional<int> row)> ChooseScene;
        std::function<void()> FocusSceneList;
        std::function<void(const QString& text)> ShowInformationText;
        // The current scene onto the canvas.
        std::function<void()> ShowScene;
        std::function<void()> ClearSearch;
        std::function<void(const QString& path)> RememberRecentFile;
        // A message that waits until a controller's start is over.
        std::function<void(std::function<void()> dialog)> ShowWhenStarted;
        // Runs the files handed over by the desktop as the one Open command.
        std::function<void(const std::function<void()>& open)> RunAsOpenCommand;
        // New File: the panel asks for the first scene's name, and the
        // picture list's choice is previewed.
        std::function<void()> NameFirstScene;
        std::function<void()> FocusPanelText;
        // New File: the canvas elements and the scene text go, from the
        // table left behind; then, with the table a fresh scene, the picture,
        // scroll bars, list and other texts are emptied.
        std::function<void()> EmptyCanvas;
        std::function<void()> ClearForNewFile;
        // The last file closed: the window is emptied and starts again.
        std::function<void()> BackToNoFile;
        // Covers over the list and texts hide the canvas while documents change.
        std::function<void(bool covered)> CoverWindow;
        std::function<void(const QString& title)> ShowTitle;
    };

    // `tabs` is the window's strip, laid out by it. controlledRun: a
    // controller started this run. appTitle is the program's title.
    FilesController(AppState& session, Platform& platform, QTabBar& tabs, bool controlledRun,
                    const QString& appTitle, Hooks hooks);
    ~FilesController();

    bool FileIsOpen() const;
    // The tabs the strip shows: one ("None") without a file.
    int TabCount() const;
    // The active tab holds the tutorial, which is read-only.
    bool ActiveIsTutorial() const;

    // Returns true when a file was read into the active tab (or a new file's
    // path recorded). Without a request the open dialog asks for a project.
    bool OpenFile(const OpenRequest& request = {});
    void NewFile();
    void OpenTutorial();
    // The desktop's "--edit" files, each opened in a tab of the editor.
    void OpenForEditing(const QStringList& paths);
    bool SaveFile();
    void SaveFileAs();
    void CloseFile();

    // The strip's current tab changed (by the user).
    void FileTabs_Click(int index);
    void SwitchTab(int previous);
    // Back to the no-file strip, as start-up leaves it.
    void ResetTabStrip();
    void AssignSwapName(int tab, const QString& projectPath);
    // The read table becomes the active file's scenes, and the list shows it.
    void TakeReadScenes(const ReadResult& read);

    // Start-up's swap-file step: the first start moves an earlier run's swap
    // files into a recovery folder and tells the user; a later run (the last
    // file closed) deletes this run's own.
    void ClearStaleSwapFiles();
    // This run's swap files go (its end, with the user's word given).
    void RemoveSwapFiles();

    // The title ("pump.zvq* - Quorvane") and the tabs' tool tips.
    void ShowUnsavedState();
    bool DocumentUnsaved(int tab) const;

    // Swap files the first start could not move: never deleted by this run.
    QStringList SwapFilesKept;
    // Held while this run lives, so that starting runs leave its swap files alone.
    std::unique_ptr<RunLock> ThisRun;
    // The swap files this run made, the only ones it writes, reads or deletes;
    // and the keeper of the active file's crash copy (destroyed first).
    std::unique_ptr<SwapFiles> Swaps;
    std::unique_ptr<CrashCopyKeeper> CrashCopies;

private:
    // Opening.
    enum class OpenOutcome { Refused, Registered, Read };
    OpenOutcome BringFileIn(const OpenRequest& request);
    std::optional<QString> AskPathToOpen();  // none when the dialog is cancelled
    // Says why when it refuses; tabCount is what the strip shows now.
    bool AcceptOpen(const QString& path, int tabCount);
    bool ReadProjectToOpen(const QString& path, ReadResult& read);
    void RegisterOpenedFile(const QString& path, bool newFile);
    void ShowOpenedFile(const ReadResult& read);
    // The scenes read become the window's: list, first scene, canvas.
    void ShowDocumentScenes(const ReadResult& read);
    void StartNewFileTab();
    void ClearForNewFile();

    // Saving.
    enum class SaveNaming { Chosen, Cancelled, Refused };
    // The save dialog and its checks; on Chosen the dialog's FileName is the name.
    SaveNaming AskSaveName(int active);
    bool WriteActiveScenes();  // false, after saying why, when it failed
    bool SaveFailed();         // the failure exit: commands back, pointer normal

    // Tabs. AddFileTab returns the index of the tab that shows the caption.
    void SelectTabQuietly(int index);
    int AddFileTab(const QString& caption);
    void RemoveFileTab(int k);
    void RestoreTabScene();
    // The active document (tab `active`) keeps its scenes in its slot, and
    // its crash copy is written; the session's names become nextName.
    void LeaveActiveDocument(int active, const QString& nextName);
    // The active tab's document comes back from its slot.
    void EnterActiveDocument();
    void WarnOfScreenSetting();

    // Crash copies and the unsaved look, watched after every event.
    void KeepCrashCopies();
    void RenameCrashCopy(const QString& lostName);
    void WatchAfterEvents();

    AppState& Session;
    Platform& Plat;
    QTabBar& Tabs;
    bool ControlledRun;
    const QString& AppTitle;
    Hooks Ask;
    std::unique_ptr<UnsavedLook> Unsaved;
    // Context of the after-event watch: it ends with the controller.
    QObject Watch;
};

}  // namespace quorvane
