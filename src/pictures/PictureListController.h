#pragma once

#include <QString>

#include <functional>

#include "pictures/frmPictureList.h"
#include "scenes/EditPanelRequest.h"
#include "ui/BuiltOnUse.h"

class QPlainTextEdit;
class QWidget;

namespace quorvane {

class Platform;
struct AppState;

// The picture list (Manage Picture List, and the choice of a new scene's
// picture) and Change Picture Locations. Giving the scene its picture is the
// canvas's work, which it asks for through its hooks, as it asks for the panel.
class PictureListController {
public:
    struct Hooks {
        std::function<void(const PanelOpening&)> OpenPanel;
        std::function<void()> ClosePanel;
        // Gives the current scene the picture at the path; false, after
        // saying so, when it could not be loaded.
        std::function<bool(const QString&)> ChoosePicture;
        // Whether a new picture would take arrows away from the current scene.
        std::function<bool()> ArrowsWouldBeLost;
    };

    // `panelText` is the edit panel's text box, which New Path reads;
    // `parent` carries the picture list window.
    PictureListController(AppState& session, Platform& platform, const QPlainTextEdit* panelText,
                          QWidget* parent, Hooks hooks);
    // The controller owns its window, also when no parent does.
    ~PictureListController();

    // ---- the picture list ----------------------------------------------------
    void ShowPictureList();  // modal; Manage Picture List, and a new scene's picture
    void PictureListChoice(const QString& path);  // Display and double click
    // The choice with its arrow warning; false when nothing changed.
    bool ChooseListedPicture(const QString& path);
    // Exit (or Escape): a new scene left without a choice gets the placeholder.
    void PictureListExit();
    // A picture dropped on the canvas: chosen as from the list, then selected
    // in the list (and added to it when new). False when nothing changed.
    bool TakeDroppedPicture(const QString& path);
    BuiltOnUse<frmPictureList> ListWindow;

    // ---- Change Picture Locations --------------------------------------------
    void ChangePictureLocations();  // the menu item: the panel, for a folder
    void cmdNewPicPath_Click();

private:
    bool Choose(const QString& path);
    void HideList();

    AppState& Session;
    Platform& Plat;
    const QPlainTextEdit* PanelText;
    QWidget* Parent;
    Hooks Do;
};

}  // namespace quorvane
