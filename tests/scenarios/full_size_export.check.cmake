# The two saves of full_size_export.script: two PNG files in the album, each 2048 x 2048 and
# holding the coloured picture.
include("${CMAKE_CURRENT_LIST_DIR}/CheckPng.cmake")
file(GLOB exported "${WORK}/album/HueleafGallery/*.png")
list(LENGTH exported count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected two full-size pictures in ${WORK}/album/HueleafGallery, found ${count}: ${exported}")
endif()
foreach(png ${exported})
  check_png("${png}" 2048 2048 100000 "2048 x 2048")
endforeach()
