# The game as a desktop application: the menu entry, the AppStream metainfo and the icon in the
# hicolor theme's sizes, made in ${CMAKE_BINARY_DIR}/desktop and installed by cmake/Install.cmake.
set(HUELEAF_DESKTOP_OUT ${CMAKE_BINARY_DIR}/desktop)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/desktop/app.desktop.in
               ${HUELEAF_DESKTOP_OUT}/${HUELEAF_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/desktop/metainfo.xml.in
               ${HUELEAF_DESKTOP_OUT}/${HUELEAF_APP_ID}.metainfo.xml @ONLY)
set(HUELEAF_ICON_SIZES 16 24 32 48 64 128 192 256 512)
set(HUELEAF_ICON_OUTPUTS)
foreach(size ${HUELEAF_ICON_SIZES})
  set(png ${HUELEAF_DESKTOP_OUT}/icons/hicolor/${size}x${size}/apps/${HUELEAF_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HUELEAF_DESKTOP_OUT}/icons/hicolor/${size}x${size}/apps
    COMMAND ${HUELEAF_RSVG_CONVERT} --format=png --width=${size} --height=${size} --output=${png}
            ${CMAKE_CURRENT_SOURCE_DIR}/desktop/icon.svg
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/desktop/icon.svg
    COMMENT "App icon ${size}x${size}"
    VERBATIM)
  list(APPEND HUELEAF_ICON_OUTPUTS ${png})
endforeach()
add_custom_target(hueleaf_desktop_icons ALL DEPENDS ${HUELEAF_ICON_OUTPUTS})
