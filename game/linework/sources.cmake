list(APPEND HUELEAF_GAME_SOURCES
  linework/ConnectedParts.cpp
  linework/EdgeSmoother.cpp
  linework/GreyResampler.cpp
  linework/LineArtDecoder.cpp
  linework/LineArtSegmenter.cpp
  linework/LineArtTemplate.cpp
  linework/PictureImporter.cpp
  linework/GapBridges.cpp
  linework/GreyDenoiser.cpp
  linework/NearestPixel.cpp
  linework/PaperContrast.cpp
  linework/PhotoLook.cpp
  linework/PhotoTracer.cpp
  linework/RegionMerger.cpp
  linework/ShadeMerger.cpp
)
