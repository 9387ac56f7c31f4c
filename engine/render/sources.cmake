list(APPEND HUELEAF_ENGINE_SOURCES
  render/AnimatedSprites.cpp
  render/CanvasWalker.cpp
  render/CommandGeometry.cpp
  render/CommandPainter.cpp
  render/Compositor.cpp
  render/DamageTracker.cpp
  render/DirtyRegion.cpp
  render/FontLocator.cpp
  render/FrameBuffer.cpp
  render/RasterBuilder.cpp
  render/RasterCache.cpp
  render/RasterKey.cpp
  render/RenderLog.cpp
  render/RenderSystem.cpp
  render/SpriteStore.cpp
  render/TextRasterizer.cpp
)
