# Sources of src/ui: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND APP_SOURCES
  src/ui/frmMain.h
  src/ui/MainControls.h
  src/ui/frmMain.cpp
  src/ui/BuiltOnUse.h
  src/ui/CommandRegistry.cpp
  src/ui/CommandRegistry.h
  src/ui/frmMainCommands.cpp
  src/ui/frmMainControls.cpp
  src/ui/ToolIcons.cpp
)
