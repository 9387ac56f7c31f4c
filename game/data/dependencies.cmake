# The stored document is read with simdjson's on-demand parser.
find_package(simdjson REQUIRED)
target_link_libraries(hueleaf_game PRIVATE simdjson::simdjson)
