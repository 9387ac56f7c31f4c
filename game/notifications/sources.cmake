# Local notifications: the monthly reminder schedule on the platform's notifications service.
list(APPEND HUELEAF_GAME_SOURCES
  notifications/NotificationAssets.cpp
  notifications/NotificationConfig.cpp
  notifications/NotificationManager.cpp
)
