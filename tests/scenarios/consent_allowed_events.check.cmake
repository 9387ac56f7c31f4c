# The events of consent_allowed_events.script, read back from the queue on disk as a user would.
scenario_events(events)
foreach(expected "\"event\":\"picture_save\",\"properties\":{\"name\":\"picture_1\",\"time_spent\":"
                 "\"event\":\"picture_select\",\"properties\":{\"name\":\"picture_1\"}")
  string(FIND "${events}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "--events lacks ${expected}:\n${events}")
  endif()
endforeach()
