# The export of lobby_my_works.script: exactly one PNG in the album, as large as the preview's
# picture alone, no card around it (736 x 736 reference pixels at the headless 1080 x 1920
# screen), with real content.
include("${CMAKE_CURRENT_LIST_DIR}/CheckPng.cmake")
file(GLOB exported "${WORK}/album/HueleafGallery/*.png")
list(LENGTH exported count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one exported picture in ${WORK}/album/HueleafGallery, found ${count}: ${exported}")
endif()
check_png("${exported}" 736 736 40000 "the 736 x 736 picture")
