list(APPEND HUELEAF_ENGINE_SOURCES
  render/PixelBuffer.cpp
  render/Sprite.cpp
)
