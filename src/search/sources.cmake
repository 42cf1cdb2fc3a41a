# Sources of src/search: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
