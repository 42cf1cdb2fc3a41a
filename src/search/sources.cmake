# Sources of src/search: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND MODEL_SOURCES
  src/search/SceneSearch.cpp
  src/search/WordMatcher.cpp
  src/search/PrintLayout.cpp
  src/search/BookletTarget.cpp
)
list(APPEND APP_SOURCES
  src/search/frmSearchList.h
  src/search/frmSearchList.cpp
  src/search/SearchListWindow.cpp
  src/search/SearchController.cpp
  src/search/Printing.cpp
  src/search/BookletPicture.cpp
  src/search/BookletPages.cpp
  src/search/BookletController.cpp
  src/search/BookletCommand.cpp
)
