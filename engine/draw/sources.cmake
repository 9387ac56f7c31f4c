list(APPEND HUELEAF_ENGINE_SOURCES
  draw/PixelBuffer.cpp
  draw/Sprite.cpp
  draw/DrawCommand.cpp
  draw/DrawList.cpp
)
