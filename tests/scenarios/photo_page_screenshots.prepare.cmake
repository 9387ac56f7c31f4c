# The same photo as photo_page_keep_or_decline.script.
include("${CMAKE_CURRENT_LIST_DIR}/photo_page_keep_or_decline.prepare.cmake")
