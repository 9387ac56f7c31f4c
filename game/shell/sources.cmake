list(APPEND HUELEAF_GAME_SOURCES
  shell/CanvasHelper.cpp
  shell/GameManager.cpp
  shell/InitView.cpp
  shell/InitializeController.cpp
  shell/LoadingScreen.cpp
  shell/Logger.cpp
  shell/SceneComunicator.cpp
  shell/ScreenCollaborators.cpp
  shell/ScrollRawImage.cpp
  shell/SpiningCircle.cpp
  shell/StartupCollaborators.cpp
  shell/TaskHelper.cpp
  shell/TypeKey.cpp
  shell/UIManager.cpp
  shell/UISafePanel.cpp
  shell/UIView.cpp
)
