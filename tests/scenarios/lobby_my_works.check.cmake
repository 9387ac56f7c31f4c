# The export of lobby_my_works.script: exactly one PNG in the album, as large as the preview's
# picture card (900 x 900 reference pixels at the headless 1080 x 1920 screen), with real content.
include("${CMAKE_CURRENT_LIST_DIR}/CheckPng.cmake")
file(GLOB exported "${WORK}/album/HueleafGallery/*.png")
list(LENGTH exported count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one exported picture in ${WORK}/album/HueleafGallery, found ${count}: ${exported}")
endif()
check_png("${exported}" 900 900 60000 "the 900 x 900 picture card")
