list(APPEND HUELEAF_ENGINE_SOURCES
  core/CloneContext.cpp
  core/Color.cpp
  core/Component.cpp
  core/Engine.cpp
  core/GameObject.cpp
  core/InstallLayout.cpp
  core/Instantiate.cpp
  core/Lifecycle.cpp
  core/Object.cpp
  core/RectTransform.cpp
  core/Scene.cpp
  core/SceneManager.cpp
  core/StateWriter.cpp
  core/TreeVersion.cpp
)
