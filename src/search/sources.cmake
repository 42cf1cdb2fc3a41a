# Sources of src/search: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND APP_SOURCES
  src/search/SearchListWindow.cpp
)
