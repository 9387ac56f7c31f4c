list(APPEND HUELEAF_GAME_SOURCES
  content/CatalogueLoader.cpp
  content/ColorGroupConfig.cpp
  content/ConfigCollection.cpp
  content/ConfigManager.cpp
  content/ContentPath.cpp
  content/OverlaySpriteConfigCollection.cpp
  content/PictureConfigCollection.cpp
  content/PictureManifest.cpp
  content/PicturePack.cpp
  content/PictureTemplate.cpp
  content/PictureTemplateBuilder.cpp
  content/PictureTemplateWriter.cpp
  content/SuggestedColouring.cpp
  content/UserCatalogue.cpp
)
