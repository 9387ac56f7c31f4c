list(APPEND HUELEAF_APP_SOURCES
  AdCommands.cpp
  AdNetworkSetup.cpp
  AppRunner.cpp
  CommandLine.cpp
  DesktopApp.cpp
  DumpQuery.cpp
  FrameTimeLog.cpp
  GameplayCommands.cpp
  ImportCommands.cpp
  HeadlessRunner.cpp
  ObjectPath.cpp
  ReminderPostRun.cpp
  OnlineServices.cpp
  ScriptDriver.cpp
  StateDump.cpp
  Utf8Escape.cpp
)
