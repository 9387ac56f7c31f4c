#pragma once
#include <filesystem>
#include <string>
#include <system_error>

namespace hueleaf {

// Moves a file out of the way without losing it: next to itself, under a name that says why and
// when ("store.sqlite3.unreadable-20240131-142501", "-2" added when that is taken). Its SQLite
// side files ("-wal", "-shm") move with it, so the moved database stays whole.
class AsideName {
public:
    // The new path of `file`; on failure `error` is set and nothing was moved.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, const std::string& reason,
                                           std::error_code& error);
};

}  // namespace hueleaf
