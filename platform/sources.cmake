# Interfaces, the journal and log, the services registry and its journaling fronts.
list(APPEND HUELEAF_PLATFORM_SOURCES
  AlbumNames.cpp
  DataFolder.cpp
  Journal.cpp
  Log.cpp
  LogLevel.cpp
  NetworkReachability.cpp
  RandomSource.cpp
  Services.cpp
  Sounds.cpp
  StoreReview.cpp
  UrlPolicy.cpp
  journaled/JournaledActivityBridge.cpp
  journaled/JournaledAudioPlayer.cpp
  journaled/JournaledKeyValueStore.cpp
  journaled/JournaledPhotoAlbum.cpp
  journaled/JournaledStoreReview.cpp
  journaled/JournaledToast.cpp
  journaled/JournaledUrlOpener.cpp
  journaled/JournaledVibrator.cpp
)
# Recording test doubles (also the headless driver's services).
list(APPEND HUELEAF_PLATFORM_SOURCES
  doubles/RecordingActivityBridge.cpp
  doubles/RecordingDevice.cpp
  doubles/RecordingKeyValueStore.cpp
  doubles/RecordingPhotoAlbum.cpp
  doubles/RecordingStoreReview.cpp
  doubles/RecordingUrlOpener.cpp
)
# Desktop parts that talk to the operating system (the SDL parts are in desktop/).
list(APPEND HUELEAF_PLATFORM_SOURCES
  system/AsideName.cpp
  system/DesktopActivityBridge.cpp
  system/DesktopDevice.cpp
  system/DesktopPhotoAlbum.cpp
  system/DesktopStoreReview.cpp
  system/DesktopToast.cpp
  system/DesktopUrlOpener.cpp
  system/DetachedProcess.cpp
  system/NetworkProbe.cpp
  system/PicturesFolder.cpp
  system/PngFile.cpp
  system/SqliteKeyValueStore.cpp
  system/StopSignals.cpp
  system/SystemClock.cpp
)
include(desktop/sources.cmake)
