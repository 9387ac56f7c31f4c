# The browser flavour: the desktop's system parts that have no web form make way for the web ones.
list(REMOVE_ITEM HUELEAF_PLATFORM_SOURCES
  sdl/OpenFilesChannel.cpp
  notifications/DesktopLocalNotifications.cpp
  notifications/LibnotifyPoster.cpp
  notifications/ReminderRecord.cpp
  notifications/ReminderRecordWriter.cpp
  notifications/ReminderTimers.cpp
)
list(APPEND HUELEAF_PLATFORM_SOURCES
  web/WebCanvas.cpp
  web/WebDataFolder.cpp
  web/WebHttpRequest.cpp
  web/WebPage.cpp
  web/WebPhotoAlbum.cpp
  web/WebRunner.cpp
  web/WebUrlOpener.cpp
  web/WebVibrator.cpp
)
