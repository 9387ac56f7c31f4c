list(APPEND HUELEAF_PLATFORM_TESTS
  platform/AlbumNamesTest.cpp
  platform/DataFolderTest.cpp
  platform/LocalCalendarTest.cpp
  platform/notifications/DesktopLocalNotificationsTest.cpp
  platform/RandomSourceTest.cpp
  platform/ServicesTest.cpp
  platform/UrlPolicyTest.cpp
  platform/doubles/RecordingPhotoAlbumTest.cpp
  platform/system/ChildProcessTest.cpp
  platform/house/HouseAdNetworkTest.cpp
  platform/house/HouseAdWorkerTest.cpp
  platform/house/HousePrimaryAdServiceTest.cpp
  platform/house/HouseSecondaryAdServiceTest.cpp
  platform/system/DesktopActivityBridgeTest.cpp
  platform/system/DesktopPhotoAlbumTest.cpp
  platform/system/DesktopUrlOpenerTest.cpp
  platform/system/NetworkProbeTest.cpp
  platform/system/PicturesFolderTest.cpp
  platform/system/SqliteKeyValueStoreTest.cpp
)
list(APPEND HUELEAF_PLATFORM_TESTS
  platform/desktop/DesktopRunnerTest.cpp
  platform/desktop/FramePacerTest.cpp
  platform/desktop/FrameBufferCaptureTest.cpp
  platform/desktop/SdlAudioPlayerTest.cpp
  platform/desktop/SdlInputTest.cpp
)
