list(APPEND HUELEAF_GAME_SOURCES
  linework/ConnectedParts.cpp
  linework/GreyResampler.cpp
  linework/LineArtDecoder.cpp
  linework/LineArtSegmenter.cpp
  linework/LineArtTemplate.cpp
  linework/PictureImporter.cpp
  linework/SquaredDistance.cpp
)
