# The game's layers, lowest first. A file of one layer may include its own layer and the layers
# below it, never one above: the build enforces this (each layer's headers are reachable only
# through an include folder of its own, which the layers above it see and the ones below do not),
# and cmake/CheckLayers.cmake names every include that breaks it.
#
#   engine   engine/                         the platform layer
#   core     core/                           start-up, settings, requests, JSON, popups, neighbours
#   screens  screens/ (not screens/ui/)      the framework: navigation, layout, widgets, tutorials
#   data     the subsystems' folders         records, services and managers
#   ui       every ui/ folder                the game's screens, by subsystem
#   scenes   scenes/                         the builders of the named scenes
#   app      app/                            main(), the command line, the frame loop
#
# Used by CMakeLists.txt and, in script mode, by cmake/CheckLayers.cmake.

set(SKYVANE_LAYERS engine core screens data ui scenes app)
set(SKYVANE_DATA_FOLDERS location weather account economy bets results modes engagement)

# The layer of a file given by its path relative to the source root, or "" for files outside the
# game (the stand-in, tests, tools).
function(skyvane_layer_of path out)
  string(REGEX MATCH "^[^/]+" top "${path}")
  set(layer "")
  if(top STREQUAL "engine" OR top STREQUAL "core" OR top STREQUAL "scenes" OR top STREQUAL "app")
    set(layer ${top})
  elseif(top STREQUAL "screens" OR top IN_LIST SKYVANE_DATA_FOLDERS)
    if(path MATCHES "/ui/")
      set(layer ui)
    elseif(top STREQUAL "screens")
      set(layer screens)
    else()
      set(layer data)
    endif()
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# The position of a layer in the stack, 0 for the engine.
function(skyvane_layer_rank layer out)
  list(FIND SKYVANE_LAYERS "${layer}" rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# Every game source or header of a layer, as paths relative to the source root.
function(skyvane_layer_files root layer extensions out)
  set(folders)
  if(layer STREQUAL "data" OR layer STREQUAL "ui")
    set(folders screens ${SKYVANE_DATA_FOLDERS})
  elseif(layer STREQUAL "screens")
    set(folders screens)
  else()
    set(folders ${layer})
  endif()
  set(files)
  foreach(folder IN LISTS folders)
    foreach(extension IN LISTS extensions)
      if(CMAKE_SCRIPT_MODE_FILE)
        file(GLOB_RECURSE found RELATIVE ${root} ${root}/${folder}/*.${extension})
      else()
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${folder}/*.${extension})
      endif()
      foreach(file IN LISTS found)
        skyvane_layer_of(${file} its)
        if(its STREQUAL layer)
          list(APPEND files ${file})
        endif()
      endforeach()
    endforeach()
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()
