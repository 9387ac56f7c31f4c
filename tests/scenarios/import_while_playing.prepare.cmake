# The files import_while_playing.script drops on the game: two drawings and a text that is no
# picture.
file(COPY "${CMAKE_CURRENT_LIST_DIR}/../fixtures/lineart/three-rings.svg"
          "${CMAKE_CURRENT_LIST_DIR}/../fixtures/lineart/scanned-page.svg" DESTINATION "${WORK}")
file(WRITE "${WORK}/notes.txt" "A shopping list, not a drawing.\n")
