# Sources of src/scenes: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND MODEL_SOURCES
  src/scenes/SceneNames.cpp
)
list(APPEND APP_SOURCES
  src/scenes/EditPanelController.cpp
  src/scenes/SceneCommandsController.cpp
  src/scenes/SceneListController.cpp
  src/scenes/SceneTextsController.cpp
  src/scenes/TextBoxes.cpp
)
