# Pictures and layers: the colour presentation, template generation and tap finding.
list(APPEND HUELEAF_GAME_SOURCES
  painting/ColorPresentation.cpp
  painting/ControlsHint.cpp
  painting/LayerOverlayHelper.cpp
  painting/Picture.cpp
  painting/PictureGenerator.cpp
  painting/PictureLayer.cpp
  painting/PictureTapCache.cpp
  painting/PictureTapFinder.cpp
)
# Colouring screen, palette, shade slider, tutorial, paint feedback, zoom and vibration, and the
# delete confirmation it shares with the lobby's completion and preview screens.
list(APPEND HUELEAF_GAME_SOURCES
  painting/BaseColorButton.cpp
  painting/BaseColorButtonManager.cpp
  painting/ColorSlider.cpp
  painting/DeleteAskView.cpp
  painting/DeleteQuestion.cpp
  painting/GameplayController.cpp
  painting/GameplayKeys.cpp
  painting/InteractableTint.cpp
  painting/GameplayTutorial.cpp
  painting/HintSearch.cpp
  painting/PaintFx.cpp
  painting/PictureTapAssist.cpp
  painting/PaintProgress.cpp
  painting/PictureHint.cpp
  painting/PictureZoomController.cpp
  painting/SelectedColorImage.cpp
  painting/VariantColorButton.cpp
  painting/VariantColorButtonManager.cpp
  painting/VibrationManager.cpp
)
