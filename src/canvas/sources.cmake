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
  src/canvas/PictureCache.cpp
  src/canvas/CanvasPicture.cpp
  src/canvas/CanvasController.cpp
  src/canvas/CanvasDisplay.cpp
  src/canvas/CanvasMarks.cpp
  src/canvas/CanvasView.cpp
  src/canvas/CanvasMouse.cpp
  src/canvas/CanvasWheel.cpp
)
