# The SDL parts of the desktop build: window, input, frame pacing, sound, vibration, capture.
list(APPEND HUELEAF_PLATFORM_SOURCES
  desktop/DesktopRunner.cpp
  desktop/FramePacer.cpp
  desktop/FrameBufferCapture.cpp
  desktop/OpenFilesChannel.cpp
  desktop/SdlAudioPlayer.cpp
  desktop/SdlInput.cpp
  desktop/SdlVibrator.cpp
  desktop/SdlWindow.cpp
  desktop/WindowPlacement.cpp
)
# This file is read before the library is defined; the link is made once it exists.
if(EMSCRIPTEN)
  cmake_language(DEFER CALL target_link_libraries hueleaf_platform PUBLIC Web::SDL2_mixer Web::SDL2)
else()
  pkg_check_modules(HUELEAF_DESKTOP_DEPS REQUIRED IMPORTED_TARGET GLOBAL sdl2 SDL2_mixer)
  cmake_language(DEFER CALL target_link_libraries hueleaf_platform PUBLIC PkgConfig::HUELEAF_DESKTOP_DEPS)
endif()
