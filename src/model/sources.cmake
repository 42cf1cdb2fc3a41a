# Sources of src/model: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND MODEL_SOURCES
  src/model/Scene.cpp
  src/model/AppState.cpp
  src/model/NavigationHistory.cpp
  src/model/SceneTableEdits.cpp
)
