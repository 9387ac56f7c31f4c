# What lobby_many_works.script left on disk: the cells seen at the end of the list kept their
# drawn miniatures beside the store, and the deleted work's miniature went with it.
set(miniatures "${WORK}/data/miniatures")
file(GLOB kept "${miniatures}/*.mini")
list(LENGTH kept count)
if(count EQUAL 0)
  message(FATAL_ERROR "no drawn miniature was kept in ${miniatures}")
endif()
if(NOT EXISTS "${miniatures}/work-work-49998.mini")
  message(FATAL_ERROR "the cell of work-49998, in view at the end of the list, kept no miniature")
endif()
if(EXISTS "${miniatures}/work-work-49999.mini")
  message(FATAL_ERROR "the deleted work-49999 still has its miniature in ${miniatures}")
endif()
