#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace hueleaf {

// What the command line asked for.
struct AppOptions {
    bool Headless = false;
    std::string ScriptFile;  // empty: none ("-": standard input)
    std::string DataDir;     // empty: the default data folder
    std::optional<std::string> KvGetKey;
    std::optional<std::uint64_t> Seed;
    bool Log = false;
    // --size: headless, the screen in pixels (default 1080 x 1920); desktop, the window (default
    // 540 x 960). 0 when not given.
    int Width = 0;
    int Height = 0;
    std::optional<Rect> SafeArea;  // pixels of that screen, lower-left origin
    std::string AlbumDir;          // empty: the default photo album folder
    // Online services; each overrides the build's setting when given (an empty value: none).
    std::optional<std::string> RemoteConfigUrl;
    std::optional<std::string> AnalyticsUrl;
    std::optional<std::string> AnalyticsKey;
    // Two-letter country for the consent rules instead of the locale's.
    std::optional<std::string> ConsentRegion;
    // --events: print the last N recorded analytics events and exit.
    std::optional<int> EventsCount;
    bool Help = false;
};

}  // namespace hueleaf
