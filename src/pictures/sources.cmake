# Sources of src/pictures: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND APP_SOURCES
  src/pictures/PictureListWindow.cpp
  src/pictures/PictureChoice.cpp
)
