# Sources of src/documents: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
