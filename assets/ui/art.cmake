# The UI art: each ui/NAME.svg is rasterised at its own size (1 SVG unit = 1 reference pixel) to
# ${HUELEAF_ASSET_OUT}/ui/NAME.png, where SpriteStore finds it as "ui/NAME".
find_program(HUELEAF_RSVG_CONVERT rsvg-convert REQUIRED)
# Screens keep their art in subfolders (ui/gameplay/undo.svg is "ui/gameplay/undo").
file(GLOB_RECURSE HUELEAF_UI_SVGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.svg)
set(HUELEAF_UI_OUTPUTS)
foreach(svg ${HUELEAF_UI_SVGS})
  file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR}/ui ${svg})
  get_filename_component(folder ${relative} DIRECTORY)
  get_filename_component(name ${svg} NAME_WE)
  if(folder)
    set(name ${folder}/${name})
  endif()
  set(png ${HUELEAF_ASSET_OUT}/ui/${name}.png)
  get_filename_component(pngFolder ${png} DIRECTORY)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pngFolder}
    COMMAND ${HUELEAF_RSVG_CONVERT} --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "UI art ${name}"
    VERBATIM)
  list(APPEND HUELEAF_UI_OUTPUTS ${png})
endforeach()
add_custom_target(hueleaf_ui_art ALL DEPENDS ${HUELEAF_UI_OUTPUTS})
