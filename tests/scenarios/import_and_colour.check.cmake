# The game started again on the data folder of import_and_colour.script: the picture, its colours
# and its work are all still there.
execute_process(COMMAND "${HUELEAF}" --data-dir "${WORK}/data" --kv-get GAME_DATA
                RESULT_VARIABLE result OUTPUT_VARIABLE document ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "no saved document: ${errors}")
endif()
# The colours the first run painted on layers 1 and 3 of the imported picture.
foreach(layer 1 3)
  string(REGEX MATCH "\"ConfigID\":1000000,\"LayerDatas\":\\[[^]]*\\{\"ID\":${layer},\"Color\":\"([0-9A-F]+)\"" found "${document}")
  if(NOT found)
    message(FATAL_ERROR "layer ${layer} of the imported picture is not stored: ${document}")
  endif()
  set(colour${layer} "${CMAKE_MATCH_1}")
endforeach()
file(READ "${CMAKE_CURRENT_LIST_DIR}/import_and_colour.restart" script)
string(REPLACE "COLOUR1" "${colour1}FF" script "${script}")
string(REPLACE "COLOUR3" "${colour3}FF" script "${script}")
file(WRITE "${WORK}/restart.script" "${script}")
scenario_restart()
