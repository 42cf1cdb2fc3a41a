# Sources of src/viewer: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND MODEL_SOURCES
  src/viewer/AbortGuard.cpp
  src/viewer/CommandLine.cpp
  src/viewer/EndSignals.cpp
  src/viewer/FolderWatch.cpp
  src/viewer/MarkerFiles.cpp
  src/viewer/RunStart.cpp
  src/viewer/StartTrace.cpp
)
list(APPEND APP_SOURCES
  src/viewer/DemoKeys.cpp
  src/viewer/StartReadAhead.cpp
  src/viewer/ViewerSession.cpp
  src/viewer/ViewerController.cpp
  src/viewer/ViewerLaunch.cpp
  src/viewer/ViewerModeKey.cpp
)
