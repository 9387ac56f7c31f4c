# The photo photo_page_keep_or_decline.script drops on the game, twice.
file(COPY "${CMAKE_CURRENT_LIST_DIR}/../fixtures/lineart/photo-like.svg" DESTINATION "${WORK}")
