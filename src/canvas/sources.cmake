# Sources of src/canvas: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND APP_SOURCES
  src/canvas/DefaultsMenu.cpp
  src/canvas/ShowScene.cpp
)
