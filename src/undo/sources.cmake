# Sources of src/undo: the undo steps need QtGui's undo framework, so all of
# it is window glue.
list(APPEND APP_SOURCES
  src/undo/SceneSteps.cpp
  src/undo/UndoStacks.cpp
  src/undo/UndoTransaction.cpp
  src/undo/UndoController.cpp
)
