# After "don't allow" in consent_and_events.script the queue on disk is empty, as a user would
# read it with --events, though the game logged its picture events.
scenario_events(events)
if(events MATCHES "\"event\"")
  message(FATAL_ERROR "--events shows events of a player who refused:\n${events}")
endif()
