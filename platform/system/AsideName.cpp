/*
 * Renames a file to a free name beside it, made from the reason and the local time to the second,
 * and takes its SQLite side files along under matching names. The main file goes first; if that
 * fails, the result is an empty path and the side files stay put.
 */
#include "platform/system/AsideName.h"

#include <cstdio>

#include "platform/system/SystemClock.h"

namespace hueleaf {

namespace {
std::string Stamp() {
    const LocalDateTime now = SystemClock::LocalNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.Year, now.Month, now.Day, now.Hour,
                  now.Minute, now.Second);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}
}  // namespace

std::filesystem::path AsideName::MoveAside(const std::filesystem::path& file, const std::string& reason,
                                           std::error_code& error) {
    const std::string base = "." + reason + "-" + Stamp();
    std::filesystem::path target = WithSuffix(file, base);
    // A rename would replace an existing target, so taken names are passed over: a second move
    // within the same second gets "-2", a third "-3". A stray "-wal" also rules a name out, since
    // SQLite would pair it with the moved database.
    for (int n = 2; Exists(target) || Exists(WithSuffix(target, "-wal")); ++n) {
        target = WithSuffix(file, base + "-" + std::to_string(n));
    }
    std::filesystem::rename(file, target, error);
    if (error) return {};
    for (const char* side : {"-wal", "-shm"}) {
        if (Exists(WithSuffix(file, side))) {
            std::error_code sideError;
            std::filesystem::rename(WithSuffix(file, side), WithSuffix(target, side), sideError);
        }
    }
    return target;
}

}  // namespace hueleaf
