# The web flavour's two programs from the same main(): the page (site/: index.html, hueleaf.js,
# its .wasm, .data and worker) and the same game for node (node/hueleaf.js), which reads and
# writes the real file system, so the driver scenarios run against it exactly as against the
# desktop program.
set(HUELEAF_WEB_DIR ${PROJECT_SOURCE_DIR}/platform/web)
set(HUELEAF_WEB_LINK
  -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=2GB -sINITIAL_MEMORY=128MB -sPTHREAD_POOL_SIZE=4
  # The JavaScript helpers SDL calls by name (a file: the shell would read their $ names).
  -sDYNCALLS=1 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${HUELEAF_WEB_DIR}/library-functions.json
  --js-library ${HUELEAF_WEB_DIR}/hueleaf-library.js)

add_executable(hueleaf main.cpp)
target_link_libraries(hueleaf PRIVATE hueleaf_app)
hueleaf_warnings(hueleaf)
set_target_properties(hueleaf PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site SUFFIX ".js")
target_link_options(hueleaf PRIVATE ${HUELEAF_WEB_LINK} -sENVIRONMENT=web,worker -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1 -lidbfs.js --pre-js ${HUELEAF_WEB_DIR}/hueleaf-pre.js)
set_property(TARGET hueleaf APPEND PROPERTY LINK_DEPENDS ${HUELEAF_WEB_DIR}/hueleaf-pre.js
             ${HUELEAF_WEB_DIR}/hueleaf-library.js)
add_custom_command(TARGET hueleaf POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HUELEAF_WEB_DIR}/page/index.html ${CMAKE_BINARY_DIR}/site/index.html
  VERBATIM)
# The page's data package, loaded by index.html before the game: the assets at /assets
# (hueleaf-pre.js points HUELEAF_ASSETS there; the build folder's CMake files stay out), the fonts
# at the paths FontLocator knows. Every file is named with its destination: this packager
# refuses absolute destinations for the files it finds in a folder.
set(HUELEAF_WEB_FONTS /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf
                      /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)
file(GLOB_RECURSE HUELEAF_WEB_ASSET_FILES CONFIGURE_DEPENDS ${HUELEAF_HOST_ASSETS}/*)
list(FILTER HUELEAF_WEB_ASSET_FILES EXCLUDE REGEX "CMakeFiles|cmake_install")
set(HUELEAF_WEB_PACKED)
foreach(file ${HUELEAF_WEB_ASSET_FILES})
  file(RELATIVE_PATH relative ${HUELEAF_HOST_ASSETS} ${file})
  list(APPEND HUELEAF_WEB_PACKED "${file}@/assets/${relative}")
endforeach()
foreach(font ${HUELEAF_WEB_FONTS})
  list(APPEND HUELEAF_WEB_PACKED "${font}@${font}")
endforeach()
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/site/hueleaf.data ${CMAKE_BINARY_DIR}/site/hueleaf-data.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/site
  COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager ${CMAKE_BINARY_DIR}/site/hueleaf.data
          --preload ${HUELEAF_WEB_PACKED} --js-output=${CMAKE_BINARY_DIR}/site/hueleaf-data.js
          --export-name=Module --no-node
  DEPENDS ${HUELEAF_WEB_ASSET_FILES} ${HUELEAF_WEB_FONTS}
  COMMENT "The page's data package"
  VERBATIM)
add_custom_target(hueleaf_web_data ALL DEPENDS ${CMAKE_BINARY_DIR}/site/hueleaf.data)

add_executable(hueleaf_node main.cpp)
target_link_libraries(hueleaf_node PRIVATE hueleaf_app)
set_target_properties(hueleaf_node PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node OUTPUT_NAME hueleaf
                      SUFFIX ".js")
target_link_options(hueleaf_node PRIVATE ${HUELEAF_WEB_LINK} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
set_property(TARGET hueleaf_node APPEND PROPERTY LINK_DEPENDS ${HUELEAF_WEB_DIR}/hueleaf-library.js)

# The driver scenarios against the node program, through a launcher that takes the desktop
# program's arguments.
file(WRITE ${CMAKE_BINARY_DIR}/node/hueleaf
     "#!/bin/sh\nexec node --no-experimental-fetch \"$(dirname \"$0\")/hueleaf.js\" \"$@\"\n")
file(CHMOD ${CMAKE_BINARY_DIR}/node/hueleaf PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(${PROJECT_SOURCE_DIR}/tests/scenarios/Scenarios.cmake)
# The import scenarios bring SVG pages, which the web flavour does not read (PNG line art only).
hueleaf_scenarios(web.scenario ${CMAKE_BINARY_DIR}/node/hueleaf SKIP import_and_colour import_and_delete import_screenshots
                  import_while_playing import_aside_next_lobby)

# The page as a player meets it, in headless Chromium (tests/web), once its node packages are
# installed; run alone, so the scenarios beside it do not starve its clicks of time.
set(HUELEAF_WEB_TESTS ${PROJECT_SOURCE_DIR}/tests/web)
add_test(NAME web.packages COMMAND npm ci --no-audit --no-fund --loglevel=error WORKING_DIRECTORY ${HUELEAF_WEB_TESTS})
add_test(NAME web.browser COMMAND node --test browser.test.mjs WORKING_DIRECTORY ${HUELEAF_WEB_TESTS})
set_tests_properties(web.packages PROPERTIES FIXTURES_SETUP web_packages)
set_tests_properties(web.browser PROPERTIES FIXTURES_REQUIRED web_packages RUN_SERIAL ON TIMEOUT 300
                     ENVIRONMENT HUELEAF_WEB_SITE=${CMAKE_BINARY_DIR}/site)
