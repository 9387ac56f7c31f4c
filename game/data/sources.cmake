list(APPEND HUELEAF_GAME_SOURCES
  data/DataManager.cpp
  data/GameDataJson.cpp
  data/GameDataReader.cpp
  data/LayerColouring.cpp
  data/PictureRecovery.cpp
  data/WrittenFormReader.cpp
)
