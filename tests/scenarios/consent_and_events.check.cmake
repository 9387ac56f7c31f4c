# After "don't allow" in consent_and_events.script the queue on disk is empty, as a user would
# read it with --events, though the game logged its picture events.
execute_process(
  COMMAND "${HUELEAF}" --events 50 --data-dir "${WORK}/data"
  RESULT_VARIABLE events_result
  OUTPUT_VARIABLE events
  ERROR_VARIABLE events_errors)
if(NOT events_result EQUAL 0)
  message(FATAL_ERROR "hueleaf --events failed (exit ${events_result}): ${events_errors}")
endif()
if(events MATCHES "\"event\"")
  message(FATAL_ERROR "--events shows events of a player who refused:\n${events}")
endif()
