# Sources of src/pictures: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND MODEL_SOURCES
  src/pictures/PictureNames.cpp
)
list(APPEND APP_SOURCES
  src/pictures/PictureListWindow.cpp
  src/pictures/PictureChoice.cpp
  src/pictures/PictureRelocation.cpp
)
