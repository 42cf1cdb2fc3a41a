#pragma once

#include <memory>

#include "ScriptedPlatform.h"
#include "TestFolder.h"
#include "documents/FilesController.h"
#include "scenes/EditPanelController.h"
#include "scenes/SceneCommandsController.h"
#include "scenes/SceneListController.h"
#include "scenes/SceneTextsController.h"
#include "shell/WindowPlacementController.h"
#include "ui/frmMain.h"
#include "undo/UndoController.h"

namespace quorvane::test {

// A main window on a scripted platform over a temporary program folder.
struct MainWindowFixture {
    explicit MainWindowFixture(TestFolder::Content content = TestFolder::Complete)
        : Folder(content), Plat(Folder.Path())
    {
    }

    // Creates the window, which runs start-up. Throws ProgramEnded when
    // start-up ends the program.
    frmMain& Start(const QString& commandLine = QString())
    {
        Window = std::make_unique<frmMain>(Plat, commandLine);
        return *Window;
    }

    TestFolder Folder;
    ScriptedPlatform Plat;
    std::unique_ptr<frmMain> Window;
};

}  // namespace quorvane::test
