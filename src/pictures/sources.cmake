# Sources of src/pictures: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND MODEL_SOURCES
  src/pictures/PictureNames.cpp
)
list(APPEND APP_SOURCES
  src/pictures/frmPictureList.h
  src/pictures/frmPictureList.cpp
  src/pictures/PictureListWindow.cpp
  src/pictures/PicturePreview.h
  src/pictures/PicturePreview.cpp
  src/pictures/PictureListController.cpp
)
