list(APPEND HUELEAF_APP_SOURCES
  AppRunner.cpp
  CommandLine.cpp
  DesktopApp.cpp
  DumpQuery.cpp
  GameplayCommands.cpp
  HeadlessRunner.cpp
  ObjectPath.cpp
  OnlineServices.cpp
  ScriptDriver.cpp
  StateDump.cpp
)
