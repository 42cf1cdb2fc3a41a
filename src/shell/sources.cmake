# Sources of src/shell: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND MODEL_SOURCES
  src/shell/WindowLayout.cpp
  src/shell/WebLinks.cpp
  src/shell/ProgramFolderCheck.cpp
  src/shell/PlatformChoice.cpp
  src/shell/RecentFiles.cpp
)
list(APPEND APP_SOURCES
  src/shell/StartUpController.cpp
  src/shell/WindowPlacementController.cpp
  src/shell/Shutdown.cpp
  src/shell/WebLinksController.cpp
  src/shell/RecentFilesController.cpp
  src/shell/DroppedFiles.cpp
  src/shell/FileDropController.cpp
)
