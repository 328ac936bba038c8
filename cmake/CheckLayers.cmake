cmake_minimum_required(VERSION 3.25)
# Names every include of the game that reaches a layer above the including file's own, and fails
# when there is one. Run as
#   cmake -D SKYVANE_SOURCE_DIR=<root> -P cmake/CheckLayers.cmake
# (the root defaults to this file's project). The build fails on such an include too; this check
# says plainly which file and which include, and also sees includes the compiler never reads.

if(NOT SKYVANE_SOURCE_DIR)
  get_filename_component(SKYVANE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

set(violations 0)
foreach(layer IN LISTS SKYVANE_LAYERS)
  skyvane_layer_rank(${layer} rank)
  skyvane_layer_files(${SKYVANE_SOURCE_DIR} ${layer} "h;cpp" files)
  foreach(file IN LISTS files)
    file(STRINGS ${SKYVANE_SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(folder ${file} DIRECTORY)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
      # An include beside the file or with dot segments is read from the file's own folder.
      set(target ${included})
      if(NOT EXISTS ${SKYVANE_SOURCE_DIR}/${included} OR included MATCHES "(^|/)\\.\\.?/")
        get_filename_component(target ${SKYVANE_SOURCE_DIR}/${folder}/${included} ABSOLUTE)
        file(RELATIVE_PATH target ${SKYVANE_SOURCE_DIR} ${target})
      endif()
      skyvane_layer_of(${target} its)
      if(its STREQUAL "")
        continue()
      endif()
      skyvane_layer_rank(${its} itsRank)
      if(itsRank GREATER rank)
        message(NOTICE "${file} (layer ${layer}) includes \"${included}\" of the higher layer ${its}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) reach a layer above their file's own; the layers, "
    "lowest first, are: ${SKYVANE_LAYERS} (see cmake/Layers.cmake)")
endif()
