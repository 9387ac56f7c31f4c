#pragma once
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace hueleaf {

// How "open with Hueleaf" reaches a game that is already running: the running game listens on a
// Unix socket in the user's runtime folder (one per data folder), and a second start with files
// hands their paths over and exits instead of opening a second window. Only a process of the
// same user is listened to (the peer's credentials are checked, and the runtime folder is the
// user's own); a message is at most 64 KB of absolute paths, one a line.
class OpenFilesChannel {
public:
    using Received = std::function<void(const std::string& path)>;

    // $XDG_RUNTIME_DIR/hueleaf-open-<hash of the data folder>.sock; empty without a runtime folder.
    [[nodiscard]] static std::filesystem::path SocketFor(const std::filesystem::path& dataFolder);
    // True when a game listening on `socket` took `files` (absolute paths).
    [[nodiscard]] static bool HandOver(const std::filesystem::path& socket, const std::vector<std::string>& files,
                                       std::chrono::milliseconds patience = std::chrono::seconds(2));

    // Listens while it lives; every path received goes to `received`, on the channel's own thread.
    // A socket file left by a game that is gone is replaced. Listens to nothing when `socket` is
    // empty or cannot be bound.
    OpenFilesChannel(std::filesystem::path socket, Received received);
    ~OpenFilesChannel();
    OpenFilesChannel(const OpenFilesChannel&) = delete;
    OpenFilesChannel& operator=(const OpenFilesChannel&) = delete;

    [[nodiscard]] bool IsListening() const { return _listener >= 0; }

private:
    void Listen();
    void Serve(int connection);

    std::filesystem::path _socket;
    Received _received;
    int _listener = -1;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

}  // namespace hueleaf
