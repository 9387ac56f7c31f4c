# The drawing too_many_areas_join.script drops on the game: a grid of 1,225 cells.
file(COPY "${CMAKE_CURRENT_LIST_DIR}/../fixtures/lineart/many-cells.svg" DESTINATION "${WORK}")
