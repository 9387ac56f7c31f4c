# The paint of close_mid_picture.script is in the stored document, and the line after close never ran.
execute_process(COMMAND "${HUELEAF}" --data-dir "${WORK}/data" --kv-get GAME_DATA
                RESULT_VARIABLE result OUTPUT_VARIABLE document ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "no saved document after the close (exit ${result}): ${errors}")
endif()
string(FIND "${document}" [[{"ID":3,"Color":"DE221B","ColorType":0,"OverlayType":0}]] painted)
if(painted EQUAL -1)
  message(FATAL_ERROR "the layer painted before the close is not stored: ${document}")
endif()
execute_process(COMMAND "${HUELEAF}" --data-dir "${WORK}/data" --kv-get AfterClose RESULT_VARIABLE after
                OUTPUT_QUIET ERROR_QUIET)
if(after EQUAL 0)
  message(FATAL_ERROR "a line after close ran")
endif()
