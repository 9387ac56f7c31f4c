# The SDL parts both the desktop and the web build run: window, input, frame pacing, sound,
# vibration, capture.
list(APPEND HUELEAF_PLATFORM_SOURCES
  sdl/SdlRunner.cpp
  sdl/FramePacer.cpp
  sdl/FrameBufferCapture.cpp
  sdl/OpenFilesChannel.cpp
  sdl/SdlAudioPlayer.cpp
  sdl/SdlInput.cpp
  sdl/SdlVibrator.cpp
  sdl/SdlWindow.cpp
  sdl/WindowPlacement.cpp
)
# This file is read before the library is defined; the link is made once it exists.
if(EMSCRIPTEN)
  cmake_language(DEFER CALL target_link_libraries hueleaf_platform PUBLIC Web::SDL2_mixer Web::SDL2)
else()
  pkg_check_modules(HUELEAF_SDL_DEPS REQUIRED IMPORTED_TARGET GLOBAL sdl2 SDL2_mixer)
  cmake_language(DEFER CALL target_link_libraries hueleaf_platform PUBLIC PkgConfig::HUELEAF_SDL_DEPS)
endif()
