list(APPEND HUELEAF_GAME_SOURCES
  painting/ColorPresentation.cpp
  painting/Helpers.cpp
  painting/LayerOverlayHelper.cpp
  painting/Picture.cpp
  painting/PictureGenerator.cpp
  painting/PictureLayer.cpp
  painting/PictureTapFinder.cpp
)
