list(APPEND HUELEAF_ENGINE_TESTS
  engine/core/LifecycleTest.cpp
  engine/core/InstantiateTest.cpp
  engine/core/SceneManagerTest.cpp
  engine/core/RectTransformTest.cpp
)
list(APPEND HUELEAF_ENGINE_TESTS
  engine/ui/CanvasTest.cpp
  engine/ui/EventSystemTest.cpp
  engine/ui/ImageTest.cpp
  engine/ui/LayoutGroupTest.cpp
  engine/ui/PinchZoomViewTest.cpp
  engine/ui/ScrollRectTest.cpp
  engine/ui/UIKindsTest.cpp
  engine/ui/UIParticleTest.cpp
  engine/ui/UIRaycasterTest.cpp
  engine/ui/UITweensTest.cpp
)
list(APPEND HUELEAF_ENGINE_TESTS
  engine/draw/SpriteTest.cpp
  engine/render/AnimatedSpritesTest.cpp
  engine/render/CompositorTest.cpp
  engine/render/RasterCacheTest.cpp
  engine/render/RasterWorkersTest.cpp
  engine/render/RenderSystemTest.cpp
  engine/render/SpritePreloaderTest.cpp
  engine/render/SpriteStoreTest.cpp
  engine/render/FontLocatorTest.cpp
)
list(APPEND HUELEAF_ENGINE_TESTS
  engine/async/RoutineTest.cpp
  engine/async/SchedulerTest.cpp
  engine/async/TaskTest.cpp
)
list(APPEND HUELEAF_ENGINE_TESTS
  engine/core/EventTest.cpp
  engine/core/ColorContrastTest.cpp
  engine/tween/EaseCurveTest.cpp
  engine/tween/InvokerTest.cpp
  engine/tween/TweensTest.cpp
)
# Key presses for the desktop shortcuts.
list(APPEND HUELEAF_ENGINE_TESTS
  engine/ui/KeyboardTest.cpp
)
