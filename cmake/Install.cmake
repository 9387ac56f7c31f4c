# `cmake --install` lays the game out as a desktop application under the prefix: the program in
# bin/, the assets in share/hueleaf/assets (where InstallLayout looks for them beside bin/), the
# menu entry, the AppStream metainfo and the icon in the hicolor theme.
install(TARGETS hueleaf RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/hueleaf/assets)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${HUELEAF_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${HUELEAF_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${HUELEAF_APP_ID}.svg)
install(DIRECTORY ${CMAKE_BINARY_DIR}/desktop/icons/ DESTINATION share/icons)
