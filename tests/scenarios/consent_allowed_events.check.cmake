# The events of consent_allowed_events.script, read back from the queue on disk as a user would.
execute_process(
  COMMAND "${HUELEAF}" --events 50 --data-dir "${WORK}/data"
  RESULT_VARIABLE events_result
  OUTPUT_VARIABLE events
  ERROR_VARIABLE events_errors)
if(NOT events_result EQUAL 0)
  message(FATAL_ERROR "hueleaf --events failed (exit ${events_result}): ${events_errors}")
endif()
foreach(expected "\"event\":\"picture_save\",\"properties\":{\"name\":\"picture_1\",\"time_spent\":"
                 "\"event\":\"picture_select\",\"properties\":{\"name\":\"picture_1\"}")
  string(FIND "${events}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "--events lacks ${expected}:\n${events}")
  endif()
endforeach()
