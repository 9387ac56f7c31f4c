# The include floors of the product code: the real tree must keep every include running down its
# floors, and ARCHITECTURE.md must show its graph as it is; the fixture trees show the check
# passes a sound tree, names each kind of fault, refuses a floors file with mistakes and a
# document whose graph drifted.
set(HUELEAF_FLOOR_CHECKER ${PROJECT_SOURCE_DIR}/tools/floors/check-floors.sh)
add_test(NAME IncludeFloors COMMAND bash ${HUELEAF_FLOOR_CHECKER} --root ${PROJECT_SOURCE_DIR} --doc ARCHITECTURE.md)
foreach(fixture clean:0 broken:1 bad-floors-file:2 stale-doc:1)
  string(REPLACE ":" ";" fixture ${fixture})
  list(GET fixture 0 name)
  list(GET fixture 1 status)
  add_test(NAME IncludeFloors.fixture.${name}
           COMMAND ${CMAKE_COMMAND} -DCHECKER=${HUELEAF_FLOOR_CHECKER}
                   -DFIXTURE=${PROJECT_SOURCE_DIR}/tests/fixtures/floors/${name} -DEXPECT_RC=${status}
                   -P ${PROJECT_SOURCE_DIR}/tests/fixtures/floors/RunFloorCheck.cmake)
endforeach()

# The colouring suggester's rules on small made-up pictures, and every shipped picture's
# suggestion checked against them (read from the built assets, as the game reads it).
if(TARGET hueleaf_colouring)
  hueleaf_test_program(hueleaf_tools_tests
    SOURCES tools/ColouringSuggesterTest.cpp tools/ShippedSuggestionsTest.cpp
            ${PROJECT_SOURCE_DIR}/tools/picturetool/TemplateRegions.cpp ${PROJECT_SOURCE_DIR}/tools/picturetool/ToolError.cpp
    LIBS hueleaf_colouring hueleaf_game)
  add_dependencies(hueleaf_tools_tests hueleaf_content)
endif()
