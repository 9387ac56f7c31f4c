/*
 * Launches a program through two forks and learns over a pipe whether exec worked. The middle
 * child starts the grandchild and exits; the grandchild becomes the program or writes its errno
 * into the pipe. The parent reaps the middle child and then reads: end of file means the program
 * was executed, a whole int means a failure. FindProgram is a separate lookup that starts nothing.
 */
#include "platform/system/ArgumentVector.h"
#include "platform/system/DetachedProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace hueleaf {

namespace {
// Only async-signal-safe calls between fork and exec: the game has other threads (audio).
[[noreturn]] void ReportAndExit(int pipeOut, int code) {
    // Saved first, since write may change errno.
    const int value = errno;
    [[maybe_unused]] const ssize_t written = write(pipeOut, &value, sizeof value);
    _exit(code);
}

[[noreturn]] void RunGrandchild(char* const* argv, int pipeOut) {
    const int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
        // If the game runs with stdin closed, open may return 0 itself; closing it then would take
        // stdin away again.
        if (devNull != STDIN_FILENO) close(devNull);
    }
    execvp(argv[0], argv);
    // Reached only when exec failed, as a successful execvp does not return.
    ReportAndExit(pipeOut, 127);
}
}  // namespace

bool DetachedProcess::Launch(const std::vector<std::string>& argv, std::string& error) {
    if (argv.empty() || argv[0].empty()) {
        error = "no program given";
        return false;
    }
    // Built before the fork, so the child only has to read ready pointers.
    ArgumentVector arguments(argv);

    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        error = std::string("cannot fork: ") + std::strerror(errno);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return false;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        // A session of its own keeps signals from the game's terminal, such as Ctrl+C, off the
        // program.
        setsid();
        const pid_t grandchild = fork();
        if (grandchild < 0) ReportAndExit(pipeEnds[1], 1);
        if (grandchild == 0) RunGrandchild(arguments.Pointers(), pipeEnds[1]);
        _exit(0);
    }
    // With this copy of the write end left open, the read below would never see end of file.
    close(pipeEnds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes on a successful exec (close-on-exec); otherwise it carries errno.
    int childErrno = 0;
    ssize_t got = 0;
    do {
        got = read(pipeEnds[0], &childErrno, sizeof childErrno);
    } while (got < 0 && errno == EINTR);
    close(pipeEnds[0]);
    if (got == static_cast<ssize_t>(sizeof childErrno)) {
        error = "cannot run " + argv[0] + ": " + std::strerror(childErrno);
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> DetachedProcess::FindProgram(const std::string& name) {
    auto isProgram = [](const std::filesystem::path& candidate) {
        std::error_code error;
        return std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0;
    };
    if (name.find('/') != std::string::npos) {
        return isProgram(name) ? std::optional<std::filesystem::path>(name) : std::nullopt;
    }
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty PATH entry, which by convention means the current folder, is passed over.
        if (folder.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (isProgram(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace hueleaf
