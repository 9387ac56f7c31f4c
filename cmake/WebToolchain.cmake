# The web preset's toolchain: emscripten's own toolchain file, the distribution's unless
# HUELEAF_EMSCRIPTEN_TOOLCHAIN names another (an emsdk's
# upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake, say).
if(DEFINED ENV{HUELEAF_EMSCRIPTEN_TOOLCHAIN})
  set(HUELEAF_EMSCRIPTEN_TOOLCHAIN "$ENV{HUELEAF_EMSCRIPTEN_TOOLCHAIN}")
else()
  set(HUELEAF_EMSCRIPTEN_TOOLCHAIN /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
endif()
include(${HUELEAF_EMSCRIPTEN_TOOLCHAIN})
