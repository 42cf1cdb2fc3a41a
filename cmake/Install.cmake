# cmake --install <build> --prefix <dir> lays out:
#   <dir>/lib/quorvane/                 the program folder: the executable beside its data files
#   <dir>/bin/quorvane                  a link to the executable there
#   <dir>/share/applications/quorvane.desktop
#   <dir>/share/icons/hicolor/<n>x<n>/apps/quorvane.png
#   <dir>/share/mime/packages/quorvane.xml
#   <dir>/share/man/man1/quorvane.1
# The program finds its folder through the link: Linux resolves it to the executable's own folder.
# Swap and marker files go into that folder, so it must be writable by whoever runs the program
# (or QUORVANE_HOME must name a writable copy); the program says so at its start when it is not.

set(QUORVANE_INSTALL_HOME "lib/quorvane" CACHE STRING
    "The program folder, relative to the install prefix")

install(TARGETS quorvane RUNTIME DESTINATION ${QUORVANE_INSTALL_HOME})
install(FILES assets/linux/quorvane.xml DESTINATION share/mime/packages)
install(FILES assets/linux/quorvane.1 DESTINATION share/man/man1)

# The data files are drawn where they are installed, so that PictureNames names the pictures
# where the program will find them; a staging DESTDIR is no part of those names.
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(stage \"\$ENV{DESTDIR}\")
  set(home \"\${prefix}/${QUORVANE_INSTALL_HOME}\")
  message(STATUS \"Laying out the program folder: \${stage}\${home}\")
  execute_process(COMMAND \"$<TARGET_FILE:quorvane_assetgen>\" \"\${stage}\${home}\" \"\${home}\"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR \"The program folder could not be laid out\")
  endif()
  execute_process(COMMAND \"$<TARGET_FILE:quorvane_assetgen>\" --icons
                          \"\${stage}\${prefix}/share/icons/hicolor\"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR \"The icons could not be written\")
  endif()

  file(MAKE_DIRECTORY \"\${stage}\${prefix}/bin\")
  file(RELATIVE_PATH target \"\${prefix}/bin\" \"\${home}/quorvane\")
  file(CREATE_LINK \"\${target}\" \"\${stage}\${prefix}/bin/quorvane\" SYMBOLIC)
  message(STATUS \"Installing: \${stage}\${prefix}/bin/quorvane -> \${target}\")

  # The desktop file starts the installed program by its full path, quoted when the path holds
  # anything a desktop file's Exec key would read otherwise.
  set(exec \"\${prefix}/bin/quorvane\")
  if(exec MATCHES \"[^A-Za-z0-9/._+-]\")
    string(REPLACE \"\\\\\" \"\\\\\\\\\\\\\\\\\" exec \"\${exec}\")
    foreach(special \"\\\"\" \"`\" \"$\")
      string(REPLACE \"\${special}\" \"\\\\\\\\\${special}\" exec \"\${exec}\")
    endforeach()
    string(REPLACE \"%\" \"%%\" exec \"\${exec}\")
    set(exec \"\\\"\${exec}\\\"\")
  endif()
  file(READ \"${CMAKE_CURRENT_SOURCE_DIR}/assets/linux/quorvane.desktop.in\" desktop)
  string(REPLACE \"@QUORVANE_EXEC@\" \"\${exec}\" desktop \"\${desktop}\")
  file(WRITE \"\${stage}\${prefix}/share/applications/quorvane.desktop\" \"\${desktop}\")
  message(STATUS \"Installing: \${stage}\${prefix}/share/applications/quorvane.desktop\")
")
