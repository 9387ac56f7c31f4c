list(APPEND HUELEAF_ENGINE_TESTS
  engine/core/LifecycleTest.cpp
  engine/core/InstantiateTest.cpp
  engine/core/SceneManagerTest.cpp
  engine/core/RectTransformTest.cpp
)
