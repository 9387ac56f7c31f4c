#pragma once
#include <deque>
#include <optional>
#include <string>

namespace hueleaf {

class Journal;
class KeyValueStore;

// The care the house network takes with a children's game: no full-screen ad (interstitial,
// rewarded, fallback, app-open) at a player's first launch nor in their first minutes of play,
// counted over every run, and no more than a few an hour. Banners and native cards are not held
// back. Every full-screen decision is journaled ("ads-house" "FullScreenFill"). The
// launches and the minutes played are kept in the store under keys of their own.
class HouseAdFillPolicy {
public:
    static constexpr double kQuietSeconds = 10.0 * 60.0;
    static constexpr int kFullScreenPerHour = 4;
    static constexpr double kHourSeconds = 3600.0;
    static constexpr const char* kLaunchesKey = "house_ads_launches";
    static constexpr const char* kPlaySecondsKey = "house_ads_play_seconds";

    // With `isApplied` false (an explicit fill share was asked for) it only keeps count and never
    // holds a fill back. The launch is counted at the run's first full-screen request, when the
    // store is surely open.
    HouseAdFillPolicy(KeyValueStore& store, Journal& journal, bool isApplied);

    // Main thread: whether a full-screen request of `format` made `now` seconds into this run
    // may be answered by the fill draw; false when the policy holds it back. Journals either way.
    [[nodiscard]] bool MayFill(const char* format, double now);
    // Main thread: a full-screen request at `now` was answered with an ad.
    void Filled(const char* format, double now);

private:
    // Reads what earlier runs left and counts this launch, once.
    void Begin();
    // Why a request at `now` gets no ad; none when it may have one.
    [[nodiscard]] std::optional<std::string> HeldBecause(double now);
    void Note(const char* format, const std::string& decision);

    KeyValueStore& _store;
    Journal& _journal;
    bool _isApplied;
    bool _isBegun = false;
    bool _isFirstLaunch = true;
    double _playedBefore = 0.0;
    std::deque<double> _fills;
};

}  // namespace hueleaf
