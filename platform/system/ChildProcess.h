#pragma once
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace hueleaf {

// Runs a helper program to its end and reports how it went. The program gets its arguments as
// a vector — never through a shell — stdin and stdout from/to /dev/null; what it writes to
// stderr is kept for the report. One that runs past the time limit, or is still running when
// `abort` turns true (checked every few tens of milliseconds), is killed.
class ChildProcess {
public:
    struct Result {
        int ExitCode = -1;   // -1: not started, killed or ended by a signal
        std::string Error;   // the program's stderr, or why it could not run
        [[nodiscard]] bool Succeeded() const { return ExitCode == 0; }
    };
    [[nodiscard]] static Result Run(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                                    const std::atomic<bool>* abort = nullptr);
};

}  // namespace hueleaf
