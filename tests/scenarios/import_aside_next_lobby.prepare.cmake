# The drawing import_aside_next_lobby.script imports beside the running game.
file(COPY "${CMAKE_CURRENT_LIST_DIR}/../fixtures/lineart/three-rings.svg" DESTINATION "${WORK}")
