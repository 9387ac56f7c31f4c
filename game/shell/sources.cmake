list(APPEND HUELEAF_GAME_SOURCES
  shell/GameManager.cpp
  shell/InitView.cpp
  shell/InitializeController.cpp
  shell/LoadingScreen.cpp
  shell/SaveTroubleNotice.cpp
  shell/SceneComunicator.cpp
)
