#pragma once
// A headless run of the game program, driven line by line through a pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace hueleaf::testing {

// A headless game reading its script from a pipe and answering `echo` lines on another.
class DrivenGame {
public:
    // `extra` goes after the data folder on the command line; what the game says on standard
    // error goes to `errors`.
    explicit DrivenGame(const std::filesystem::path& data, const std::vector<std::string>& extra = {},
                        const std::filesystem::path& errors = "/dev/null") {
        int in[2], out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        // No consent form over the lobby, wherever the test runs.
        std::vector<std::string> arguments{HUELEAF_GAME_BINARY, "--headless",       "--seed", "1",
                                           "--consent-region",  "US",               "--data-dir",
                                           data.string(),       "--script",         "-"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (const int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        EXPECT_EQ(posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        _in = in[1];
        _out = out[0];
    }
    ~DrivenGame() {
        Kill();
        close(_in);
        close(_out);
    }
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    void Send(const std::string& lines) {
        if (write(_in, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) ADD_FAILURE() << "write";
    }
    // The next answer line; empty when none comes within `timeout`.
    std::string Answer(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (_buffer.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{_out, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return {};
            char chunk[256];
            const ssize_t got = read(_out, chunk, sizeof chunk);
            if (got <= 0) return {};
            _buffer.append(chunk, static_cast<std::size_t>(got));
        }
        const std::size_t end = _buffer.find('\n');
        std::string line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        return line;
    }
    void Kill() { Signal(SIGKILL); }
    // Sends `signal` and returns the wait status of the end it brought.
    int Signal(int signal) {
        if (_pid <= 0) return 0;
        kill(_pid, signal);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = 0;
        return status;
    }

private:
    pid_t _pid = 0;
    int _in = -1;
    int _out = -1;
    std::string _buffer;
};

// A whole run of the game program with `arguments` (the program's path added in front): its wait
// status and everything it wrote on standard output and error.
struct FinishedRun {
    int Status = 0;
    std::string Output;
};
inline FinishedRun RunGame(const std::vector<std::string>& arguments) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    std::vector<std::string> all{HUELEAF_GAME_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (const std::string& argument : all) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    FinishedRun run;
    char chunk[4096];
    for (ssize_t got; (got = read(out[0], chunk, sizeof chunk)) > 0;) run.Output.append(chunk, static_cast<std::size_t>(got));
    close(out[0]);
    waitpid(pid, &run.Status, 0);
    return run;
}

}  // namespace hueleaf::testing
