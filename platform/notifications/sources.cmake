# The desktop's notifications service: the reminder record, systemd user timers, libnotify.
list(APPEND HUELEAF_PLATFORM_SOURCES
  notifications/DesktopLocalNotifications.cpp
  notifications/LibnotifyPoster.cpp
  notifications/ReminderRecord.cpp
  notifications/ReminderRecordWriter.cpp
  notifications/ReminderTimers.cpp
)
