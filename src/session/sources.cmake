# Sources of src/session: the open documents of the editor.
list(APPEND MODEL_SOURCES
  src/session/EditorSession.cpp
)
