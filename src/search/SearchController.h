#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "scenes/EditPanelRequest.h"
#include "search/frmSearchList.h"
#include "ui/BuiltOnUse.h"

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace quorvane {

class Platform;
struct AppState;

// Search Scene Names (the edit panel completes a typed name, Search chooses
// the scene named so) and Search Scene Information with its side window. It
// reads the scenes from the session and asks the window, through its hooks,
// for what the window does: the panel, the scene list, the undo step.
class SearchController {
public:
    struct Hooks {
        std::function<void(const PanelOpening&)> OpenPanel;
        std::function<void()> ClosePanel;
        // Selects the list's entry (when there is one) and shows its scene.
        std::function<void(int)> ChooseScene;
        std::function<void()> FocusSceneList;
        // Checks the list's entry of a found scene.
        std::function<void(int)> MarkScene;
        // Runs the marks of a search as one undo step.
        std::function<void(const std::function<void()>&)> RunAsMarkingStep;
    };

    // The panel's text box and its Search button, which the window lays out;
    // `parent` carries the search window.
    SearchController(AppState& session, Platform& platform, QPlainTextEdit* panelText,
                     QPushButton* panelSearch, QWidget* parent, Hooks hooks);
    // The controller owns its window, also when no parent does.
    ~SearchController();

    // ---- Search Scene Names --------------------------------------------------
    void SearchSceneNames();  // the menu item: the panel, for a name
    // A key released in the panel's text box (its panel key code; 0 only
    // settles a reset).
    void txtSceneSave_KeyUp(int keyCode);
    void cmdSearch_Click();
    // The panel was left: what was typed is forgotten.
    void ForgetTypedName();
    QString TypedNamePrefix;       // what was typed so far in the name-search panel
    bool NameSearchReset = false;  // the next key handling empties the prefix

    // ---- Search Scene Information --------------------------------------------
    void SearchSceneInformation();  // the menu item: the side window, in front
    // Marks the found scenes (when Checkmark Search Results is on), as one
    // step, and keeps the shown scene.
    void MarkFoundScenes(const QList<int>& found);
    // A file was opened or started: nothing searched yet.
    void ClearSearch();
    // The window's commands changed: Enter no longer presses Search.
    void DropDefaultButton();
    BuiltOnUse<frmSearchList> ListWindow;

private:
    QStringList SceneNames() const;

    AppState& Session;
    Platform& Plat;
    QPlainTextEdit* PanelText;
    QPushButton* PanelSearch;
    QWidget* Parent;
    Hooks Do;
};

}  // namespace quorvane
