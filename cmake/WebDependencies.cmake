# The web flavour (emscripten): every library comes from the prefix scripts/web/build-deps.sh
# builds. Libraries are linked by their file paths, since emcc reads -lSDL2 and the like as a
# request for its own downloadable ports.
set(HUELEAF_WEB_PREFIX "" CACHE PATH "Prefix of the web libraries (the folder scripts/web/build-deps.sh prints)")
if(NOT IS_DIRECTORY "${HUELEAF_WEB_PREFIX}/lib")
  message(FATAL_ERROR "HUELEAF_WEB_PREFIX (the web preset takes it from the environment) must name the prefix scripts/web/build-deps.sh prints")
endif()
if(HUELEAF_BUILD_TESTS OR HUELEAF_BUILD_BENCH)
  message(FATAL_ERROR "The web flavour builds the game only: -DHUELEAF_BUILD_TESTS=OFF -DHUELEAF_BUILD_BENCH=OFF")
endif()
# Every library is named by its path in the prefix (nothing is searched for, so nothing found in
# an older prefix stays in the cache).
find_package(Threads REQUIRED)

# The prefix's headers come first, before emcc's own (its sysroot has an SDL 1 <SDL.h>).
include_directories(BEFORE ${HUELEAF_WEB_PREFIX}/include/SDL2 ${HUELEAF_WEB_PREFIX}/include/cairo
                    ${HUELEAF_WEB_PREFIX}/include)
# One imported target per library, with the libraries it needs after it.
function(hueleaf_web_library name file)
  add_library(Web::${name} STATIC IMPORTED GLOBAL)
  set_target_properties(Web::${name} PROPERTIES IMPORTED_LOCATION "${HUELEAF_WEB_PREFIX}/lib/${file}"
                        INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
hueleaf_web_library(z libz.a)
hueleaf_web_library(png libpng16.a Web::z)
hueleaf_web_library(pixman libpixman-1.a)
hueleaf_web_library(cairo libcairo.a Web::pixman Web::png)
hueleaf_web_library(freetype libfreetype.a Web::z)
hueleaf_web_library(SDL2 libSDL2.a)
hueleaf_web_library(SDL2_ttf libSDL2_ttf.a Web::freetype Web::SDL2)
hueleaf_web_library(SDL2_mixer libSDL2_mixer.a Web::SDL2)
hueleaf_web_library(sqlite libsqlite3.a)
add_library(PNG::PNG ALIAS Web::png)
add_library(ZLIB::ZLIB ALIAS Web::z)
add_library(SQLite::SQLite3 ALIAS Web::sqlite)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${HUELEAF_WEB_PREFIX}/include")
add_library(simdjson::simdjson STATIC IMPORTED GLOBAL)
set_target_properties(simdjson::simdjson PROPERTIES IMPORTED_LOCATION "${HUELEAF_WEB_PREFIX}/lib/libsimdjson.a"
                      INTERFACE_INCLUDE_DIRECTORIES "${HUELEAF_WEB_PREFIX}/include")

# Shared memory for the ad network's and the uploader's threads; C++ exceptions; tail calls for
# the coroutines' symmetric transfer. This libc++ keeps its coroutine support in
# std::experimental: platform/web/shim maps it into std.
add_compile_options(-pthread -fexceptions -mtail-call)
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/platform/web/shim)
add_link_options(-pthread -fexceptions -mtail-call)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")

# The game's content is built by the desktop flavour's host tools; the web flavour takes it from
# a desktop build folder.
set(HUELEAF_HOST_ASSETS "${PROJECT_SOURCE_DIR}/build/assets" CACHE PATH "Assets built by a desktop build")
if(NOT IS_DIRECTORY "${HUELEAF_HOST_ASSETS}/pictures")
  message(FATAL_ERROR "HUELEAF_HOST_ASSETS (${HUELEAF_HOST_ASSETS}) holds no built assets: build the release preset first")
endif()
file(CREATE_LINK "${HUELEAF_HOST_ASSETS}" "${CMAKE_BINARY_DIR}/assets" SYMBOLIC)
# The page's icons (its manifest names them), from the same desktop build's icon set.
set(HUELEAF_HOST_ICONS "${PROJECT_SOURCE_DIR}/build/desktop/icons/hicolor" CACHE PATH "Icons built by a desktop build")
