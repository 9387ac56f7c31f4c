#pragma once
#include <filesystem>

namespace hueleaf {

// One game per data folder. Two games on one folder would each write their own copy of the saved
// document over the other's, so a game holds an exclusive lock on kFileName in the folder while it
// runs; the system lets it go however the process ends (a kill included). The short commands
// (import, --events, --kv-get, --post-reminder) take no lock and run beside a game.
//
// A second start asks the game holding the lock to come forward by leaving kForwardFileName in the
// folder; the holder looks for it between frames (ForwardAsked).
class DataFolderLock {
public:
    static constexpr const char* kFileName = "hueleaf.lock";
    static constexpr const char* kForwardFileName = "come-forward";

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another game holds the folder (or the lock file cannot be made at all: a folder
    // that cannot be written still lets the game show what it holds, so that counts as held).
    [[nodiscard]] bool Held() const { return _held; }
    // True once for each request left since the last call.
    [[nodiscard]] bool ForwardAsked();

    // From a second start: asks the game holding `folder` to come forward.
    static void AskToComeForward(const std::filesystem::path& folder);

private:
    std::filesystem::path _folder;
    int _descriptor = -1;
    bool _held = false;
};

}  // namespace hueleaf
