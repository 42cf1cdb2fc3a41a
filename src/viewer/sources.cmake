# Sources of src/viewer: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND MODEL_SOURCES
  src/viewer/CommandLine.cpp
  src/viewer/EndSignals.cpp
  src/viewer/RunStart.cpp
)
list(APPEND APP_SOURCES
  src/viewer/HandShake.cpp
  src/viewer/ViewerStart.cpp
)
