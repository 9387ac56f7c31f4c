list(APPEND HUELEAF_ENGINE_SOURCES
  async/Routine.cpp
  async/Scheduler.cpp
  async/SchedulerWaiter.cpp
  async/TaskAwaiterBase.cpp
  async/TaskCore.cpp
  async/TaskPromiseBase.cpp
  async/Wait.cpp
)
