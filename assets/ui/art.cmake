# The UI art: each ui/NAME.svg is rasterised at its own size (1 SVG unit = 1 reference pixel) to
# ${HUELEAF_ASSET_OUT}/ui/NAME.png, where SpriteStore finds it as "ui/NAME".
find_program(HUELEAF_RSVG_CONVERT rsvg-convert REQUIRED)
# Screens keep their art in subfolders (ui/gameplay/undo.svg is "ui/gameplay/undo"). The house ad
# network's creatives in ads/ are rasterised the same way ("ads/close").
function(hueleaf_rasterise_svg_folder folder target)
  file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.svg)
  set(outputs)
  foreach(svg ${svgs})
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${svg})
    get_filename_component(subfolder ${relative} DIRECTORY)
    get_filename_component(name ${svg} NAME_WE)
    if(subfolder)
      set(name ${subfolder}/${name})
    endif()
    set(png ${HUELEAF_ASSET_OUT}/${folder}/${name}.png)
    get_filename_component(pngFolder ${png} DIRECTORY)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${pngFolder}
      COMMAND ${HUELEAF_RSVG_CONVERT} --format=png --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Art ${folder}/${name}"
      VERBATIM)
    list(APPEND outputs ${png})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
hueleaf_rasterise_svg_folder(ui hueleaf_ui_art)
hueleaf_rasterise_svg_folder(ads hueleaf_ad_art)
