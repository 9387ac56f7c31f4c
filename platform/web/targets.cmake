# The web flavour's two programs from the same main(): the page (linked into bundle/: hueleaf.js,
# its .wasm, .data and worker; published into site/ with the page, its service worker and
# manifest, hashed names and compressed twins) and the same game for node (node/hueleaf.js), which reads and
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
set_target_properties(hueleaf PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bundle SUFFIX ".js")
target_link_options(hueleaf PRIVATE ${HUELEAF_WEB_LINK} -sENVIRONMENT=web,worker -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1 -lidbfs.js --pre-js ${HUELEAF_WEB_DIR}/hueleaf-pre.js)
set_property(TARGET hueleaf APPEND PROPERTY LINK_DEPENDS ${HUELEAF_WEB_DIR}/hueleaf-pre.js
             ${HUELEAF_WEB_DIR}/hueleaf-library.js)
# The page's data packages. The first, hueleaf.data, loaded by index.html before the game: the
# assets at /assets (hueleaf-pre.js points HUELEAF_ASSETS there; the build folder's CMake files
# stay out) but the full-size picture data of each picture pack, and the fonts at the paths
# FontLocator knows. The starter pictures (the catalogue's first three, on the first-visit
# screen) keep their full data there: a new player colours one of them first. Every other
# picture's full data is in its pack's package (pack-THEME.data), which the page loads once the
# game runs (index.html). Every file is named with its destination: this packager refuses
# absolute destinations for the files it finds in a folder.
set(HUELEAF_WEB_FONTS /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf
                      /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)
set(HUELEAF_WEB_CATALOGUE ${HUELEAF_HOST_ASSETS}/catalogues/pictures.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HUELEAF_WEB_CATALOGUE})
file(READ ${HUELEAF_WEB_CATALOGUE} catalogue)
set(HUELEAF_WEB_STARTERS)
foreach(index RANGE 2)
  string(JSON template GET "${catalogue}" pictures ${index} Template)
  list(APPEND HUELEAF_WEB_STARTERS "pictures/${template}.full.pack")
endforeach()
file(GLOB_RECURSE HUELEAF_WEB_ASSET_FILES CONFIGURE_DEPENDS ${HUELEAF_HOST_ASSETS}/*)
list(FILTER HUELEAF_WEB_ASSET_FILES EXCLUDE REGEX "CMakeFiles|cmake_install")
set(HUELEAF_WEB_CORE)
set(HUELEAF_WEB_PACKS)
foreach(file ${HUELEAF_WEB_ASSET_FILES})
  file(RELATIVE_PATH relative ${HUELEAF_HOST_ASSETS} ${file})
  if(relative MATCHES "^pictures/([^/]+)/[^/]+\\.full\\.pack$" AND NOT relative IN_LIST HUELEAF_WEB_STARTERS)
    set(pack ${CMAKE_MATCH_1})
    list(APPEND HUELEAF_WEB_PACKS ${pack})
    list(APPEND HUELEAF_WEB_PACK_${pack} "${file}@/assets/${relative}")
  else()
    list(APPEND HUELEAF_WEB_CORE "${file}@/assets/${relative}")
  endif()
endforeach()
foreach(font ${HUELEAF_WEB_FONTS})
  list(APPEND HUELEAF_WEB_CORE "${font}@${font}")
endforeach()
list(REMOVE_DUPLICATES HUELEAF_WEB_PACKS)

# One package NAME.data with its loader NAME-data.js from FILE@DESTINATION entries.
set(HUELEAF_WEB_DATA_FILES)
function(hueleaf_web_package name)
  set(sources ${ARGN})
  list(TRANSFORM sources REPLACE "@.*$" "")
  set(data ${CMAKE_BINARY_DIR}/bundle/${name}.data)
  add_custom_command(
    OUTPUT ${data} ${CMAKE_BINARY_DIR}/bundle/${name}-data.js
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bundle
    COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager ${data} --preload ${ARGN}
            --js-output=${CMAKE_BINARY_DIR}/bundle/${name}-data.js --export-name=Module --no-node
    DEPENDS ${sources}
    COMMENT "The page's data package ${name}"
    VERBATIM)
  set(HUELEAF_WEB_DATA_FILES ${HUELEAF_WEB_DATA_FILES} ${data} PARENT_SCOPE)
endfunction()
hueleaf_web_package(hueleaf ${HUELEAF_WEB_CORE})
foreach(pack ${HUELEAF_WEB_PACKS})
  hueleaf_web_package(pack-${pack} ${HUELEAF_WEB_PACK_${pack}})
endforeach()
add_custom_target(hueleaf_web_data ALL DEPENDS ${HUELEAF_WEB_DATA_FILES})

# The site as a server serves it (see publish.mjs), made again whenever the page or a packed
# file changes.
file(GLOB HUELEAF_WEB_PAGE CONFIGURE_DEPENDS ${HUELEAF_WEB_DIR}/page/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/site/index.html
  COMMAND node ${HUELEAF_WEB_DIR}/publish.mjs ${CMAKE_BINARY_DIR}/bundle ${HUELEAF_WEB_DIR}/page ${HUELEAF_HOST_ICONS}
          ${CMAKE_BINARY_DIR}/site ${CMAKE_BINARY_DIR}/site-files.txt
  DEPENDS hueleaf ${HUELEAF_WEB_DATA_FILES} ${HUELEAF_WEB_PAGE} ${HUELEAF_WEB_DIR}/publish.mjs
  COMMENT "The published site"
  VERBATIM)
add_custom_target(hueleaf_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site/index.html)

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
# The import scenarios bring SVG pages, which the node program does not read (PNG line art only;
# in the page the browser draws them into PNGs first).
hueleaf_scenarios(web.scenario ${CMAKE_BINARY_DIR}/node/hueleaf SKIP import_and_colour import_and_delete import_screenshots
                  import_aside_next_lobby import_while_playing photo_page_keep_or_decline
                  photo_page_screenshots too_many_areas_join)

# The page as a player meets it, in headless Chromium (tests/web), once its node packages are
# installed; run alone, so the scenarios beside it do not starve its clicks of time.
set(HUELEAF_WEB_TESTS ${PROJECT_SOURCE_DIR}/tests/web)
add_test(NAME web.packages COMMAND npm ci --no-audit --no-fund --loglevel=error WORKING_DIRECTORY ${HUELEAF_WEB_TESTS})
add_test(NAME web.browser COMMAND node --test browser.test.mjs WORKING_DIRECTORY ${HUELEAF_WEB_TESTS})
set_tests_properties(web.packages PROPERTIES FIXTURES_SETUP web_packages)
set_tests_properties(web.browser PROPERTIES FIXTURES_REQUIRED web_packages RUN_SERIAL ON TIMEOUT 900
                     ENVIRONMENT HUELEAF_WEB_SITE=${CMAKE_BINARY_DIR}/site)
