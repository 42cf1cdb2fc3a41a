# Sources of src/canvas: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND MODEL_SOURCES
  src/canvas/CanvasCoordinates.cpp
  src/canvas/ZoomSteps.cpp
  src/canvas/ArrowLooks.cpp
  src/canvas/SceneTextFont.cpp
  src/canvas/PictureCheck.cpp
  src/canvas/WheelSteps.cpp
)
list(APPEND APP_SOURCES
  src/canvas/PictureFiles.cpp
  src/canvas/CanvasElements.cpp
  src/canvas/CanvasMouse.cpp
  src/canvas/CanvasDrop.cpp
  src/canvas/ShowScene.cpp
  src/canvas/ArrowCommands.cpp
  src/canvas/TagCommands.cpp
  src/canvas/ZoomCommands.cpp
  src/canvas/ScrollHandlers.cpp
  src/canvas/CanvasReset.cpp
  src/canvas/CanvasWheel.cpp
  src/canvas/PictureChoice.cpp
)
