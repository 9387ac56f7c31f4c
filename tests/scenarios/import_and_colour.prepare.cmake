# The drawing import_and_colour.script drops on the game.
file(COPY "${CMAKE_CURRENT_LIST_DIR}/../fixtures/lineart/three-rings.svg" DESTINATION "${WORK}")
