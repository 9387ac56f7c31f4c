list(APPEND HUELEAF_APP_TESTS
  app/AppRunnerTest.cpp
  app/CommandLineTest.cpp
  app/DesktopCloseTest.cpp
  app/DumpQueryTest.cpp
  app/ObjectPathTest.cpp
  app/OnlineRunTest.cpp
  app/PaintingKillTest.cpp
  app/ReminderPostRunTest.cpp
  app/SavingTroubleRunTest.cpp
  app/ScriptDriverTest.cpp
  app/SecondInstanceTest.cpp
  app/StateDumpTest.cpp
  app/Utf8EscapeTest.cpp
)
