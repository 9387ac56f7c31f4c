list(APPEND HUELEAF_GAME_SOURCES
  scenes/GameScenes.cpp
  scenes/InitViewLayout.cpp
  scenes/LayoutKit.cpp
  scenes/LoadingScreenLayout.cpp
  scenes/PlaceholderSceneLayout.cpp
  scenes/StartupSceneLayout.cpp
)
