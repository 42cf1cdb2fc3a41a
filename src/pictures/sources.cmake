# Sources of src/pictures: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
