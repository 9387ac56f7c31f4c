# The photo the photo question scripts drop on the game.
file(COPY "${CMAKE_CURRENT_LIST_DIR}/../fixtures/lineart/photo-like.svg" DESTINATION "${WORK}")
