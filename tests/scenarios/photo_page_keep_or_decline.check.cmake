# After photo_page_keep_or_decline.script: the two pages said no to left nothing behind (no
# folder, hidden or not, no listing); the kept one is the first of the player's pictures.
file(GLOB written RELATIVE "${WORK}/data/pictures" "${WORK}/data/pictures/*" "${WORK}/data/pictures/.*")
list(SORT written)
if(NOT written STREQUAL "1000000;catalogue.json")
  message(FATAL_ERROR "the player's pictures folder holds more than the kept page: ${written}")
endif()
file(READ "${WORK}/data/pictures/catalogue.json" catalogue)
string(FIND "${catalogue}" "1000001" listed)
if(NOT listed EQUAL -1)
  message(FATAL_ERROR "a page said no to is listed: ${catalogue}")
endif()
