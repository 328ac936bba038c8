# The built-in resources: a complete resources/ folder beside the program, made of
# - every file of the source tree's resources/ copied as it is, except the SVG drawings,
# - every resources/**.svg rasterized to a PNG of the same path (rsvg-convert),
# - the sound effects, synthesized into resources/Sounds/ by our own tool, sfxgen.
# Each output depends only on its own source, so a build redoes only what changed.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Rasterizes one SVG drawing to a PNG; the label names it in the build's output.
function(skyvane_rasterize source output label)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --format=png --output=${output} ${source}
    DEPENDS ${source}
    COMMENT "Rasterizing ${label}"
    VERBATIM)
endfunction()

set(SKYVANE_RESOURCES_SOURCE_DIR ${CMAKE_SOURCE_DIR}/resources)
set(SKYVANE_RESOURCES_DIR ${CMAKE_BINARY_DIR}/resources)

file(GLOB_RECURSE skyvane_resource_files CONFIGURE_DEPENDS RELATIVE ${SKYVANE_RESOURCES_SOURCE_DIR}
  ${SKYVANE_RESOURCES_SOURCE_DIR}/*)

set(skyvane_resource_outputs)
foreach(relative IN LISTS skyvane_resource_files)
  get_filename_component(name ${relative} NAME)
  if(name MATCHES "^\\.")
    continue()
  endif()
  set(source ${SKYVANE_RESOURCES_SOURCE_DIR}/${relative})
  if(relative MATCHES "\\.svg$")
    string(REGEX REPLACE "\\.svg$" ".png" png ${relative})
    set(output ${SKYVANE_RESOURCES_DIR}/${png})
    skyvane_rasterize(${source} ${output} resources/${relative})
  else()
    set(output ${SKYVANE_RESOURCES_DIR}/${relative})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
      DEPENDS ${source}
      COMMENT "Copying resources/${relative}"
      VERBATIM)
  endif()
  list(APPEND skyvane_resource_outputs ${output})
endforeach()

# The synthesizer runs on the build machine, so it is built for it and kept out of the engine.
add_executable(sfxgen tools/sfxgen/main.cpp tools/sfxgen/Synth.cpp)

# One clip per sound effect of the audio controller, named after its clip field.
set(SKYVANE_SOUNDS
  appearAndPredict back chooseItemSlide coinSpin mainClick neutralClick purchaseAndAppear scroller
  tabClick wager windowSlideSides windowSlideTopBottom wrongAnswer cash clickNotification failureV1
  failureV2 win windowSlideSidesV2 wrongAnswerV2 celerityCheck shopZooomIn shopZooomOut sheep
  baloonDestroy)
set(skyvane_sound_outputs ${SKYVANE_SOUNDS})
list(TRANSFORM skyvane_sound_outputs PREPEND ${SKYVANE_RESOURCES_DIR}/Sounds/)
list(TRANSFORM skyvane_sound_outputs APPEND .wav)
add_custom_command(OUTPUT ${skyvane_sound_outputs}
  COMMAND sfxgen ${SKYVANE_RESOURCES_DIR}/Sounds
  DEPENDS sfxgen
  COMMENT "Synthesizing the sound effects"
  VERBATIM)
list(APPEND skyvane_resource_outputs ${skyvane_sound_outputs})

add_custom_target(skyvane_resources ALL DEPENDS ${skyvane_resource_outputs})
add_dependencies(skyvane skyvane_resources)
if(TARGET skyvane_tests)
  add_dependencies(skyvane_tests skyvane_resources)
  # The sound file tests check every clip named here.
  list(JOIN SKYVANE_SOUNDS "," skyvane_sound_list)
  target_compile_definitions(skyvane_tests PRIVATE SKYVANE_SOUNDS="${skyvane_sound_list}"
    SKYVANE_SFXGEN="$<TARGET_FILE:sfxgen>")
endif()
