#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "platform/LocalDateTime.h"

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
    bool SizeGiven = false;  // --size was given (the window then opens at that size)
    std::optional<Rect> SafeArea;  // pixels of that screen, lower-left origin (given top-left)
    std::string AlbumDir;          // empty: the default photo album folder
    std::string FrameTimesFile;    // --frame-times: headless, each frame's wall time as CSV
    // --post-reminder: post that recorded reminder now and exit (what a reminder timer runs).
    std::optional<int> PostReminderId;
    // --rearm-reminders: make the timers of the reminders still ahead and exit (run at login).
    bool RearmReminders = false;
    bool FromNotification = false;     // started from one of the game's notifications
    std::optional<LocalDateTime> Now;  // the local date and time the game sees
    // --ads house|off: none given means house in a window and off headless, so driver scripts
    // see no ads unless they ask for them.
    std::optional<bool> Ads;
    // --ad-fill: share of ad requests filled; given, it also sets the house network's care for a
    // new player aside (tests keep their ads).
    std::optional<double> AdFill;
    double AdLatency = 0.5;   // --ad-latency: seconds from request to answer
    double AdEcpm = 0.0;      // --ad-ecpm: US dollars per thousand impressions
    // Online services; each overrides the build's setting when given (an empty value: none).
    std::optional<std::string> RemoteConfigUrl;
    std::optional<std::string> AnalyticsUrl;
    std::optional<std::string> AnalyticsKey;
    // Two-letter country for the consent rules instead of the locale's.
    std::optional<std::string> ConsentRegion;
    // --events: print the last N recorded analytics events and exit.
    std::optional<int> EventsCount;
    bool Help = false;
    // import FILE...: make colourable pictures of these files, print their IDs and exit.
    std::vector<std::string> ImportFiles;
    // FILE... without a command (what a file manager's "Open with" passes): imported in the
    // window as if dropped on it.
    std::vector<std::string> OpenFiles;
    // import --photo: the files are photos, made into colouring pages with detail 0 (few
    // regions), 1 or 2 (many); --join-smallest: a drawing with too many areas has its smallest
    // joined into their neighbours instead of being refused.
    bool ImportPhotos = false;
    int ImportDetail = 1;
    bool ImportJoinSmallest = false;
};

}  // namespace hueleaf
