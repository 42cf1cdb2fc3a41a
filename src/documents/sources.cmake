# Sources of src/documents: pure logic in MODEL_SOURCES, window glue in APP_SOURCES.
list(APPEND MODEL_SOURCES
  src/documents/SafeFiles.cpp
  src/documents/TextEncoding.cpp
  src/documents/ProjectFileSyntax.cpp
  src/documents/ProjectFile.cpp
  src/documents/ProjectFileWriter.cpp
  src/documents/ProjectFileReader.cpp
  src/documents/Paths.cpp
  src/documents/OpenFiles.cpp
  src/documents/SwapRecovery.cpp
  src/documents/RunLock.cpp
  src/documents/ProjectCheck.cpp
  src/documents/SwapFiles.cpp
  src/documents/CrashCopyKeeper.cpp
)
list(APPEND APP_SOURCES
  src/documents/FilesController.cpp
  src/documents/FilesOpening.cpp
  src/documents/FilesSaving.cpp
  src/documents/FilesTabs.cpp
  src/documents/CheckCommand.cpp
)
