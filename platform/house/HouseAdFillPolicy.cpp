/*
 * Rules on full-screen requests from two counts kept in the store and a list of this run's fill
 * times. MayFill loads the counts through Begin, saves the play time so far and asks HeldBecause
 * for a reason to refuse. Filled has to follow a request that really got an ad, since the hourly
 * cap sees just what it records; the list is not stored, so the cap starts afresh with each run.
 */
#include "platform/house/HouseAdFillPolicy.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <nlohmann/json.hpp>

#include "platform/Journal.h"
#include "platform/KeyValueStore.h"

namespace hueleaf {

namespace {
constexpr const char* kService = "ads-house";
}

HouseAdFillPolicy::HouseAdFillPolicy(KeyValueStore& store, Journal& journal, bool isApplied)
    : _store(store), _journal(journal), _isApplied(isApplied) {}

void HouseAdFillPolicy::Begin() {
    if (std::exchange(_isBegun, true)) return;
    const int launches = _store.GetInt(kLaunchesKey, 0);
    _isFirstLaunch = launches <= 0;
    _playedBefore = std::max(0, _store.GetInt(kPlaySecondsKey, 0));
    _store.SetInt(kLaunchesKey, launches < 0 ? 1 : launches + 1);
}

bool HouseAdFillPolicy::MayFill(const char* format, double now) {
    // Must precede the write below, which would otherwise replace the earlier runs' seconds before
    // they were read.
    Begin();
    // Kept as it goes: a run that ends without notice has its minutes counted up to here.
    _store.SetInt(kPlaySecondsKey, static_cast<int>(std::lround(_playedBefore + std::max(0.0, now))));
    if (!_isApplied) return true;
    const std::optional<std::string> held = HeldBecause(now);
    if (held) Note(format, "held: " + *held);
    return !held;
}

void HouseAdFillPolicy::Filled(const char* format, double now) {
    _fills.push_back(now);
    if (_isApplied) Note(format, "filled");
}

std::optional<std::string> HouseAdFillPolicy::HeldBecause(double now) {
    if (_isFirstLaunch) return "first launch";
    if (_playedBefore + now < kQuietSeconds) return "first minutes of play";
    while (!_fills.empty() && now - _fills.front() >= kHourSeconds) _fills.pop_front();
    // With fills at 0, 100, 200 and 300 s, a request at 3599 s is held; at 3600 s the oldest has
    // dropped out and three remain.
    if (static_cast<int>(_fills.size()) >= kFullScreenPerHour) return "hourly cap";
    return std::nullopt;
}

void HouseAdFillPolicy::Note(const char* format, const std::string& decision) {
    _journal.Record(kService, "FullScreenFill", nlohmann::ordered_json::array({format, decision}));
}

}  // namespace hueleaf
