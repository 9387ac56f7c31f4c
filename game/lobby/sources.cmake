# Completion screen and ad card.
list(APPEND HUELEAF_GAME_SOURCES
  lobby/CompleteView.cpp
  lobby/FullSizeExporter.cpp
  lobby/FullSizePicture.cpp
  lobby/PictureDropListener.cpp
  lobby/PictureImportFlow.cpp
  lobby/PhotoPageView.cpp
  lobby/ItemNativeAds.cpp
)
# Lobby: gallery and my works, preview, export, home, first-open, settings, notices, rate-us.
list(APPEND HUELEAF_GAME_SOURCES
  lobby/ClickFeedback.cpp
  lobby/EmptyListHint.cpp
  lobby/FirstOpenView.cpp
  lobby/GalleryThemeController.cpp
  lobby/HomeView.cpp
  lobby/CellPicture.cpp
  lobby/MiniatureCache.cpp
  lobby/MiniatureSnapshot.cpp
  lobby/MiniatureSweep.cpp
  lobby/MessageView.cpp
  lobby/MyWorkUIItem.cpp
  lobby/NoInternetView.cpp
  lobby/PictureMiniature.cpp
  lobby/PictureSelectView.cpp
  lobby/PictureUIItem.cpp
  lobby/PreviewPictureView.cpp
  lobby/ProgressBadge.cpp
  lobby/RateAudioPlayer.cpp
  lobby/RateUsView.cpp
  lobby/ReviewClient.cpp
  lobby/ScreenShooter.cpp
  lobby/SettingsView.cpp
  lobby/SwitchButton.cpp
  lobby/ThemeSelectButton.cpp
)
