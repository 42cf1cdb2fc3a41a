# Sources of src/session: the open documents of the editor (pure logic).
list(APPEND MODEL_SOURCES
  src/session/CommandFacts.cpp
  src/session/EditorSession.cpp
  src/session/UnsavedLook.cpp
)
