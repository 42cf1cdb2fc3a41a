# Sources of src/platform: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND MODEL_SOURCES
  src/platform/EndOfRun.cpp
  src/platform/EndOfRun.h
)
list(APPEND APP_SOURCES
  src/platform/Platform.h
  src/platform/QtPlatform.cpp
)
