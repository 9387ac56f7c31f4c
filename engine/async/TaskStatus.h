#pragma once

namespace hueleaf {

// Where an asynchronous sequence stands. Cancelled covers both an await ended by its token and a
// coroutine stopped from outside (its routine owner went away, or the engine shut down).
enum class TaskStatus {
    Running,
    Finished,
    Failed,
    Cancelled,
};

}  // namespace hueleaf
