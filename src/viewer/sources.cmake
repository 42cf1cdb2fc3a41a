# Sources of src/viewer: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND APP_SOURCES
  src/viewer/HandShake.cpp
)
