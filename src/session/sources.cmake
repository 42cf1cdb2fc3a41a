# Sources of src/session: the open documents of the editor (pure logic).
list(APPEND MODEL_SOURCES
  src/session/EditorSession.cpp
  src/session/UnsavedLook.cpp
)
