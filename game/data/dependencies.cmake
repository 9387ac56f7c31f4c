# The stored document is read with simdjson's on-demand parser (the web flavour defines the
# target itself, cmake/WebDependencies.cmake).
if(NOT EMSCRIPTEN)
  find_package(simdjson REQUIRED)
endif()
target_link_libraries(hueleaf_game PRIVATE simdjson::simdjson)
