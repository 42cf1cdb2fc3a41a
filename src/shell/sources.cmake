# Sources of src/shell: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
