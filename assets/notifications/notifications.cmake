# Reminder content: the configuration and texts (copied), the reminder icons (rasterised), into
# ${HUELEAF_ASSET_OUT}/notifications. The large reminder icon is the app icon itself.
set(HUELEAF_NOTIFICATION_OUT ${HUELEAF_ASSET_OUT}/notifications)
set(HUELEAF_NOTIFICATION_OUTPUTS)
foreach(name config.json texts.json)
  add_custom_command(
    OUTPUT ${HUELEAF_NOTIFICATION_OUT}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/notifications/${name}
            ${HUELEAF_NOTIFICATION_OUT}/${name}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/notifications/${name}
    COMMENT "Reminder ${name}"
    VERBATIM)
  list(APPEND HUELEAF_NOTIFICATION_OUTPUTS ${HUELEAF_NOTIFICATION_OUT}/${name})
endforeach()
foreach(icon "reminder_small|notifications/reminder_small.svg|64" "reminder_large|desktop/icon.svg|256")
  string(REPLACE "|" ";" parts "${icon}")
  list(GET parts 0 name)
  list(GET parts 1 svg)
  list(GET parts 2 size)
  add_custom_command(
    OUTPUT ${HUELEAF_NOTIFICATION_OUT}/${name}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HUELEAF_NOTIFICATION_OUT}
    COMMAND ${HUELEAF_RSVG_CONVERT} --format=png --width=${size} --height=${size}
            --output=${HUELEAF_NOTIFICATION_OUT}/${name}.png ${CMAKE_CURRENT_SOURCE_DIR}/${svg}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${svg}
    COMMENT "Reminder icon ${name}"
    VERBATIM)
  list(APPEND HUELEAF_NOTIFICATION_OUTPUTS ${HUELEAF_NOTIFICATION_OUT}/${name}.png)
endforeach()
add_custom_target(hueleaf_notification_content ALL DEPENDS ${HUELEAF_NOTIFICATION_OUTPUTS})
