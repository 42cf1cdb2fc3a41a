# Sources of src/session: the open documents of the editor.
list(APPEND MODEL_SOURCES
  src/session/EditorSession.cpp
)
list(APPEND MODEL_SOURCES
  src/session/UnsavedLook.cpp
)
list(APPEND APP_SOURCES
  src/session/UnsavedState.cpp
)
