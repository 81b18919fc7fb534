# The folder rules the linker cannot see, read from the #include lines of the sources:
#  - no file outside a ui/ folder includes a header of a ui/ folder;
#  - platform/ includes no bowling folder;
#  - formats/ includes only platform/ and formats/ (no globals, no UI);
#  - converter/ (outside its ui/) includes only platform/, formats/ and converter/; its ui/ (the
#    program ConvertJd2Qm) also the generated BuildConfig.h, never the league model or its widgets.
# Run by CTest: cmake -DSOURCE_DIR=<source folder> -P CheckFolderRules.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(folders platform formats core scoring reports setup roster awards finance editor converter app)
set(violations "")

foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    string(FIND "${file}" "/ui/" uiAt)
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
      string(REGEX MATCH "^[a-z]+" top "${header}")
      if(uiAt EQUAL -1 AND NOT folder STREQUAL "app" AND header MATCHES "(^|/)ui/")
        list(APPEND violations "${file}: a headless file includes the widgets header ${header}")
      endif()
      if(folder STREQUAL "platform" AND NOT top STREQUAL "platform")
        list(APPEND violations "${file}: platform/ includes ${header}")
      endif()
      if(folder STREQUAL "formats" AND NOT top MATCHES "^(platform|formats)$")
        list(APPEND violations "${file}: formats/ includes ${header} (formats use no globals and no UI)")
      endif()
      if(folder STREQUAL "converter" AND uiAt EQUAL -1 AND NOT top MATCHES "^(platform|formats|converter)$")
        list(APPEND violations "${file}: converter/ includes ${header}")
      endif()
      if(folder STREQUAL "converter" AND NOT uiAt EQUAL -1 AND NOT top MATCHES "^(platform|formats|converter)$"
         AND NOT header STREQUAL "BuildConfig.h")
        list(APPEND violations "${file}: ConvertJd2Qm includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Folder rules broken:\n  ${text}")
endif()
message(STATUS "Folder rules kept")
