#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "model/NavigationHistory.h"
#include "model/Scene.h"
#include "session/ProjectDocument.h"

namespace quorvane {

// Process-wide state of the main window. Values are those before start-up; the
// start-up sequence gives the ones it owns their defaults.
struct AppState {
    // Scenes
    SceneTable CurrentScenes{Scene{}};
    qint16 CurrentSceneIndex = 0;
    SceneTable RevertScenes;
    Scene SceneBuffer;

    // Tab slots: the open files (entry n is a spare) and the session's
    // documents, slot k for tab k.
    QStringList OpenFilePaths{QString()};
    std::array<ProjectDocument, TabSlotCount> Documents;
    // The active document: the tab strip shows it, and nothing asks the strip.
    int ActiveTab = 0;
    NavigationHistory History;

    // Mode
    bool ViewerMode = false;
    // Viewer mode entered by the operator's mode key in a run no controller
    // started: no markers, and it ends as the editor does.
    bool ViewerPreview = false;
    QString LaunchMode;

    // Files
    QString ActiveFileName;
    QString LastOpenedPath;
    QString OpenDialogFolder;
    // FileName of the file dialog: the path of the file last written or read
    // through it (or a swap-file name during swap operations).
    QString DialogFileName;
    qint16 NewFileCount = 0;

    // Defaults and canvas constants
    QString DefaultArrowSize = QStringLiteral("100%");
    QString DefaultArrowColor = QStringLiteral("Red");
    bool CheckmarkSearchResults = true;
    qint16 TagOffsetX = 250;
    qint16 TagOffsetY = 120;
    qint16 TagCount = 0;
    qint16 ArrowCount = 0;
    qint16 SelectedIndex = 0;
    qint16 PictureAreaWidth = 8655;
    qint16 PictureAreaHeight = 6255;
    float PictureWidth = 0;
    float PictureHeight = 0;
    QString CurrentPicturePath;
    QString NewLine = QStringLiteral("\r\n");
    qint16 TwipsPerPixelX = 15;

    // Flags raised around nested work
    bool DeletingScene = false;
    bool SwitchingTabs = false;
    bool ClosingFile = false;
    bool LoadingFile = false;
    bool ShowingScene = false;
    bool NamingNewScene = false;
};

// A scene as start-up and New File make it: every array one element long.
Scene FreshScene();

// The last-saved copy of the active slot follows the file, never its swap file.
void StoreTabSavedScenes(AppState& state, int slot);
// Revert works from a fresh copy of the active slot's last-saved scenes.
void LoadRevertFromTab(AppState& state, int slot);
// Slot k is dropped: slots after it move down one, slot 9 keeps what it held.
void ShiftTabSavedScenes(AppState& state, int k);

}  // namespace quorvane
