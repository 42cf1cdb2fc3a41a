# Sources of src/platform: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND APP_SOURCES
  src/platform/EndOfRun.cpp
  src/platform/EndOfRun.h
  src/platform/Platform.h
  src/platform/QtPlatform.cpp
)
