list(APPEND HUELEAF_PLATFORM_TESTS
  platform/AlbumNamesTest.cpp
  platform/DataFolderTest.cpp
  platform/RandomSourceTest.cpp
  platform/ServicesTest.cpp
  platform/UrlPolicyTest.cpp
  platform/doubles/RecordingPhotoAlbumTest.cpp
  platform/system/DesktopActivityBridgeTest.cpp
  platform/system/DesktopPhotoAlbumTest.cpp
  platform/system/ConsentRegionTest.cpp
  platform/system/DesktopUrlOpenerTest.cpp
  platform/system/EventQueueTest.cpp
  platform/system/EventUploaderTest.cpp
  platform/system/HttpRemoteConfigTest.cpp
  platform/system/HttpRequestTest.cpp
  platform/system/NetworkProbeTest.cpp
  platform/system/PicturesFolderTest.cpp
  platform/system/SqliteKeyValueStoreTest.cpp
)
list(APPEND HUELEAF_PLATFORM_TESTS
  platform/desktop/DesktopRunnerTest.cpp
  platform/desktop/FramePacerTest.cpp
  platform/desktop/ScreenCaptureTest.cpp
  platform/desktop/SdlAudioPlayerTest.cpp
  platform/desktop/SdlInputTest.cpp
)
