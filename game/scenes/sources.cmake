list(APPEND HUELEAF_GAME_SOURCES
  scenes/ConsentFormLayout.cpp
  scenes/GameScenes.cpp
  scenes/InitViewLayout.cpp
  scenes/InternetNoticeLayout.cpp
  scenes/SaveTroubleNoticeLayout.cpp
  scenes/LayoutKit.cpp
  scenes/LoadingScreenLayout.cpp
  scenes/OrientedPlaces.cpp
  scenes/PlaceholderSceneLayout.cpp
  scenes/StartupSceneLayout.cpp
)
# The colouring scene: colouring screen, palette, completion screen and delete confirmation.
list(APPEND HUELEAF_GAME_SOURCES
  scenes/GameplayArt.cpp
  scenes/GameplayPopupsLayout.cpp
  scenes/GameplaySceneLayout.cpp
  scenes/PaletteLayout.cpp
  scenes/ProgressHintLayout.cpp
)
# The lobby's screens.
list(APPEND HUELEAF_GAME_SOURCES
  scenes/LobbyDialogsLayout.cpp
  scenes/LobbyLayoutKit.cpp
  scenes/LobbySceneLayout.cpp
  scenes/LobbyScreensLayout.cpp
  scenes/PhotoPageLayout.cpp
  scenes/PictureSelectLayout.cpp
)
