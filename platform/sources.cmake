# Interfaces, the journal and log, the services registry and its journaling fronts.
list(APPEND HUELEAF_PLATFORM_SOURCES
  AlbumNames.cpp
  DataFolder.cpp
  Journal.cpp
  Log.cpp
  LocalCalendar.cpp
  LogLevel.cpp
  NetworkReachability.cpp
  RandomSource.cpp
  Services.cpp
  Sounds.cpp
  StoreReview.cpp
  UrlPolicy.cpp
  journaled/JournaledActivityBridge.cpp
  journaled/JournaledAudioPlayer.cpp
  journaled/JournaledBannerView.cpp
  journaled/JournaledFullScreenAd.cpp
  journaled/JournaledKeyValueStore.cpp
  journaled/JournaledLocalNotifications.cpp
  journaled/JournaledNativeAd.cpp
  journaled/JournaledNativeAdLoader.cpp
  journaled/JournaledPhotoAlbum.cpp
  journaled/JournaledPrimaryAdService.cpp
  journaled/JournaledSecondaryAdService.cpp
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
  doubles/RecordingLocalNotifications.cpp
  doubles/RecordingNativeAd.cpp
  doubles/RecordingPhotoAlbum.cpp
  doubles/RecordingPrimaryAdService.cpp
  doubles/RecordingSecondaryAdService.cpp
  doubles/RecordingStoreReview.cpp
  doubles/RecordingUrlOpener.cpp
)
# Desktop parts that talk to the operating system (the SDL parts are in desktop/).
list(APPEND HUELEAF_PLATFORM_SOURCES
  system/AsideName.cpp
  system/ChildProcess.cpp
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
  system/SystemClock.cpp
)
include(desktop/sources.cmake)
include(notifications/sources.cmake)
# The house ad network: the game's own ads behind both ad services.
list(APPEND HUELEAF_PLATFORM_SOURCES
  MainThreadQueue.cpp
  house/HouseAdAnswer.cpp
  house/HouseAdCatalogue.cpp
  house/HouseAdCountdown.cpp
  house/HouseAdFormat.cpp
  house/HouseAdFrameSystem.cpp
  house/HouseAdLayer.cpp
  house/HouseAdNetwork.cpp
  house/HouseAdWorker.cpp
  house/HouseBannerView.cpp
  house/HouseFullScreenAd.cpp
  house/HouseNativeAd.cpp
  house/HouseNativeAdElement.cpp
  house/HouseNativeAdLoader.cpp
  house/HousePrimaryAdService.cpp
  house/HouseSecondaryAdService.cpp
)
