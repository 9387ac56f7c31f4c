/*
 * Forks a child whose stderr is a pipe back to the parent, and takes the closing of that pipe as
 * the sign that the program has ended. Run makes the pipe and forks, RunChild turns the child into
 * the program, and ReadUntilClosed collects the text while watching the deadline and the abort
 * flag. Run then kills the child if it was cut short, and reaps it before filling in the result.
 */
#include "platform/system/ArgumentVector.h"
#include "platform/system/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace hueleaf {

namespace {

// Checked before each append of up to 512 bytes, so the kept text can pass it a little: at 4095
// bytes one more full read gives 4607. Later output is still read but dropped, so the child does
// not block on a full pipe.
constexpr std::size_t kKeptErrorBytes = 4096;

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void RunChild(char* const* argv, int errorOut) {
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
    }
    // The copy made by dup2 lacks the close-on-exec flag, so stderr survives exec while the
    // original pipe end closes.
    dup2(errorOut, STDERR_FILENO);
    execvp(argv[0], argv);
    const char* reason = std::strerror(errno);
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, reason, std::strlen(reason));
    // Reached only when exec failed; the parent sees exit code 127 with the reason as the error
    // text. _exit skips the exit handlers and stdio buffers inherited from the parent.
    _exit(127);
}

// How often a run checks whether it is to be abandoned.
constexpr std::chrono::milliseconds kAbortCheck{25};

// Reads the child's stderr until it closes, the time is up or `abort` turns true; false unless it
// closed.
bool ReadUntilClosed(int from, std::chrono::steady_clock::time_point deadline, const std::atomic<bool>* abort,
                     std::string& kept) {
    char buffer[512];
    while (true) {
        if (abort != nullptr && abort->load()) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd waiting{from, POLLIN, 0};
        // Sleeps for the shorter of the time left and 25 ms, so a silent child cannot delay the
        // abort check: with 10 ms left it waits 10, with 900 left it waits 25.
        const int ready = poll(&waiting, 1, static_cast<int>(std::min(left, kAbortCheck).count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) continue;
        if (ready < 0) return true;
        const ssize_t got = read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return true;
        if (kept.size() < kKeptErrorBytes) kept.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

ChildProcess::Result ChildProcess::Run(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                                       const std::atomic<bool>* abort) {
    Result result;
    if (argv.empty() || argv[0].empty()) {
        result.Error = "no program given";
        return result;
    }
    // Built before the fork, because allocating memory in the child is not async-signal-safe.
    ArgumentVector arguments(argv);

    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        result.Error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return result;
    }
    const pid_t child = fork();
    if (child < 0) {
        result.Error = std::string("cannot fork: ") + std::strerror(errno);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return result;
    }
    if (child == 0) RunChild(arguments.Pointers(), pipeEnds[1]);
    // While the parent held its own write end, the read would never see the pipe close and the run
    // would last until the limit.
    close(pipeEnds[1]);
    const bool finished = ReadUntilClosed(pipeEnds[0], std::chrono::steady_clock::now() + limit, abort, result.Error);
    close(pipeEnds[0]);
    if (!finished) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!finished) {
        result.Error = abort != nullptr && abort->load()
                           ? argv[0] + " was stopped unfinished"
                           : argv[0] + " did not finish within " + std::to_string(limit.count()) + " ms";
        return result;
    }
    if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
    while (!result.Error.empty() && (result.Error.back() == '\n' || result.Error.back() == ' ')) result.Error.pop_back();
    return result;
}

}  // namespace hueleaf
