# The stand-in's asset host serves our own pictures: every standin/assets/**.svg rasterized to a
# PNG of the same path in standin-assets/ beside the stand-in program (and the tests, which run
# it in process).
set(SKYVANE_STANDIN_ASSETS_SOURCE_DIR ${CMAKE_SOURCE_DIR}/standin/assets)
set(SKYVANE_STANDIN_ASSETS_DIR ${CMAKE_BINARY_DIR}/standin-assets)

file(GLOB_RECURSE skyvane_standin_drawings CONFIGURE_DEPENDS RELATIVE
  ${SKYVANE_STANDIN_ASSETS_SOURCE_DIR} ${SKYVANE_STANDIN_ASSETS_SOURCE_DIR}/*.svg)

set(skyvane_standin_asset_outputs)
foreach(relative IN LISTS skyvane_standin_drawings)
  string(REGEX REPLACE "\\.svg$" ".png" png ${relative})
  set(output ${SKYVANE_STANDIN_ASSETS_DIR}/${png})
  skyvane_rasterize(${SKYVANE_STANDIN_ASSETS_SOURCE_DIR}/${relative} ${output}
    standin/assets/${relative})
  list(APPEND skyvane_standin_asset_outputs ${output})
endforeach()

add_custom_target(skyvane_standin_assets ALL DEPENDS ${skyvane_standin_asset_outputs})
add_dependencies(skyvane-standin skyvane_standin_assets)
if(TARGET skyvane_tests)
  add_dependencies(skyvane_tests skyvane_standin_assets)
endif()
