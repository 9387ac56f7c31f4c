/*
 * Passes file paths from a second start of the game to the one already running, over a Unix
 * socket. HandOver writes the paths, closes its sending side and waits for the reply. In the
 * running game a thread in Listen accepts one connection at a time, and Serve reads it to the end,
 * gives the paths to the receiver and answers. Sender and reader keep to the same size limit and
 * the same reply text.
 */
#include "platform/sdl/OpenFilesChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace hueleaf {

namespace {

constexpr std::size_t kMostBytes = 64 * 1024;
// How long Listen waits before it looks at _stop again, so quitting an idle channel takes about 50
// ms at most.
constexpr std::chrono::milliseconds kTick{50};
constexpr const char* kTaken = "ok\n";

bool AddressOf(const std::filesystem::path& socket, sockaddr_un& address) {
    const std::string path = socket.string();
    address = {};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too: with Linux's 108-byte sun_path the longest path is 107
    // bytes.
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Waits until `fd` is ready for `events` or `deadline` passes.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    while (true) {
        // Worked out afresh each time round, so a signal that interrupts poll does not lengthen
        // the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd waiting{fd, events, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

// Whether a game listens on the socket now.
bool Answers(const sockaddr_un& address) {
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    const bool answers = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return answers;
}

bool SameUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

}  // namespace

std::filesystem::path OpenFilesChannel::SocketFor(const std::filesystem::path& dataFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime != '/') return {};
    std::filesystem::path folder = std::filesystem::absolute(dataFolder).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // "a/b/" is "a/b"
    const std::size_t hash = std::hash<std::string>{}(folder.string());
    std::ostringstream name;
    name << "hueleaf-open-" << std::hex << hash << ".sock";
    return std::filesystem::path(runtime) / name.str();
}

bool OpenFilesChannel::HandOver(const std::filesystem::path& socket, const std::vector<std::string>& files,
                                std::chrono::milliseconds patience) {
    sockaddr_un address{};
    if (files.empty() || !AddressOf(socket, address)) return false;
    std::string message;
    for (const std::string& file : files) message += file + "\n";
    // Serve drops a longer message, so it is refused before connecting.
    if (message.size() > kMostBytes) return false;
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    bool taken = false;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(connection, message.data(), message.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(message.size())) {
        // Serve reads until the end of the stream; without this it would answer only when its
        // one-second deadline passed.
        shutdown(connection, SHUT_WR);
        char reply[8] = {};
        // Serve closes without a reply when it drops a message; recv then gives 0 and the files
        // count as not taken.
        taken = WaitFor(connection, POLLIN, deadline) && recv(connection, reply, sizeof reply - 1, 0) > 0 &&
                std::strcmp(reply, kTaken) == 0;
    }
    close(connection);
    return taken;
}

OpenFilesChannel::OpenFilesChannel(std::filesystem::path socket, Received received)
    : _socket(std::move(socket)), _received(std::move(received)) {
    sockaddr_un address{};
    if (!AddressOf(_socket, address)) return;
    // Non-blocking, so accept4 returns at once if the caller has gone since poll reported it.
    _listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (_listener < 0) return;
    const auto bound = [&] { return bind(_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0; };
    bool listening = bound();
    // A file nobody answers on is what a game that is gone left behind; one that answers belongs
    // to another game on this folder, which keeps it.
    if (!listening && errno == EADDRINUSE && !Answers(address)) {
        unlink(address.sun_path);
        listening = bound();
    }
    if (!listening || listen(_listener, 4) != 0) {
        close(_listener);
        _listener = -1;
        return;
    }
    _thread = std::thread([this] { Listen(); });
}

OpenFilesChannel::~OpenFilesChannel() {
    if (_listener < 0) return;
    // The thread polls _listener, so it must have ended before the descriptor is closed.
    _stop = true;
    _thread.join();
    close(_listener);
    // Reached only by the channel that bound the file; one that failed to bind leaves the other
    // game's socket alone.
    unlink(_socket.c_str());
}

void OpenFilesChannel::Listen() {
    while (!_stop) {
        if (!WaitFor(_listener, POLLIN, std::chrono::steady_clock::now() + kTick)) continue;
        const int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        if (SameUser(connection)) Serve(connection);
        close(connection);
    }
}

void OpenFilesChannel::Serve(int connection) {
    std::string message;
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (message.size() <= kMostBytes && WaitFor(connection, POLLIN, deadline)) {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        message.append(buffer, static_cast<std::size_t>(got));
    }
    // HandOver ends every path with a newline, so a message without one at the end was cut short
    // and is dropped whole.
    if (message.size() > kMostBytes || message.empty() || message.back() != '\n') return;
    std::istringstream lines(message);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '/') _received(line);
    // Sent after the receiver has had the paths, so its running time counts against HandOver's
    // patience.
    send(connection, kTaken, std::strlen(kTaken), MSG_NOSIGNAL);
}

}  // namespace hueleaf
