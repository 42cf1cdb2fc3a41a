#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include <functional>

#include "scenes/EditPanelRequest.h"

class QPlainTextEdit;
class QTextEdit;

namespace quorvane {

class Platform;
class UndoTransactions;
struct AppState;
struct Scene;

// The texts of the scene shown: the scene text typed under the picture, in
// its font and colour, and the information text, shown read-only beside the
// list and edited in the edit panel. It reads and changes the session's
// active document and asks through the Platform; the panel is the window's.
class SceneTextsController {
public:
    struct Hooks {
        std::function<void(const PanelOpening&)> OpenPanel;
        std::function<QString()> PanelText;
        // The panel closes and the scene list takes the focus.
        std::function<void()> ClosePanel;
    };

    // `sceneText` and `information` are the window's boxes, laid out by it.
    SceneTextsController(AppState& session, Platform& platform, UndoTransactions& transactions,
                         QTextEdit& sceneText, QPlainTextEdit& information, Hooks hooks);
    // The box outlives the controller: its changes no longer reach it.
    ~SceneTextsController();

    // The shown scene's texts into the boxes: the scene text in its own font
    // and colour or, when empty, in the font dialog's.
    void ShowSceneText();
    void ShowInformation();

    // Commands.
    void ChooseFont();
    void ChooseColor();
    void EditInformation();
    // The panel's Update button: the information text becomes the scene's.
    void StoreInformation();

    // The font dialog's remembered font and colour: an empty scene text
    // shows in them. Start-up takes the box's own.
    QFont DialogFont;
    QColor DialogColor;
    void TakeDialogLookFromBox();

private:
    // What the user typed (or the font and colour chosen) becomes the scene's.
    void StoreSceneText();
    Scene* ShownScene();

    AppState& Session;
    Platform& Plat;
    QTextEdit& SceneText;
    QPlainTextEdit& Information;
    Hooks Ask;
    QMetaObject::Connection Typing;
};

}  // namespace quorvane
