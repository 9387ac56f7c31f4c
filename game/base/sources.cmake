# Shared types and helpers, singleton bases, the view framework and the collaborator hooks.
list(APPEND HUELEAF_GAME_SOURCES
  base/CanvasHelper.cpp
  base/Helpers.cpp
  base/Logger.cpp
  base/ScreenCollaborators.cpp
  base/ScrollRawImage.cpp
  base/SpiningCircle.cpp
  base/StartupCollaborators.cpp
  base/TaskHelper.cpp
  base/TypeKey.cpp
  base/UIManager.cpp
  base/UISafePanel.cpp
  base/UIView.cpp
)
