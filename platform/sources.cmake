# Interfaces, the journal and log, the services registry and its journaling fronts.
list(APPEND HUELEAF_PLATFORM_SOURCES
  AlbumNames.cpp
  ConsentService.cpp
  DataFolder.cpp
  Journal.cpp
  Log.cpp
  LogLevel.cpp
  NetworkReachability.cpp
  RandomSource.cpp
  RemoteConfigService.cpp
  Services.cpp
  Sounds.cpp
  StoreReview.cpp
  UrlPolicy.cpp
  journaled/JournaledActivityBridge.cpp
  journaled/JournaledAnalytics.cpp
  journaled/JournaledAttribution.cpp
  journaled/JournaledAudioPlayer.cpp
  journaled/JournaledConsent.cpp
  journaled/JournaledKeyValueStore.cpp
  journaled/JournaledPhotoAlbum.cpp
  journaled/JournaledRemoteConfig.cpp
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
  doubles/RecordingRemoteConfig.cpp
  doubles/RecordingStoreReview.cpp
  doubles/RecordingUrlOpener.cpp
)
# Desktop parts that talk to the operating system (the SDL parts are in desktop/).
list(APPEND HUELEAF_PLATFORM_SOURCES
  system/AsideName.cpp
  system/ConsentRegion.cpp
  system/DesktopActivityBridge.cpp
  system/DesktopDevice.cpp
  system/DesktopPhotoAlbum.cpp
  system/DesktopStoreReview.cpp
  system/DesktopToast.cpp
  system/DesktopUrlOpener.cpp
  system/DetachedProcess.cpp
  system/EventQueue.cpp
  system/EventRecorder.cpp
  system/EventUploader.cpp
  system/HttpRemoteConfig.cpp
  system/HttpRequest.cpp
  system/LocaleConsent.cpp
  system/NetworkProbe.cpp
  system/PicturesFolder.cpp
  system/PngFile.cpp
  system/QueuedAnalytics.cpp
  system/QueuedAttribution.cpp
  system/SqliteKeyValueStore.cpp
  system/SystemClock.cpp
  system/UtcTime.cpp
)
include(desktop/sources.cmake)
