#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>

#include "platform/MainThreadQueue.h"
#include "platform/ads/AdError.h"
#include "platform/house/HouseAdAnswer.h"
#include "platform/house/HouseAdCreative.h"
#include "platform/house/HouseAdFillPolicy.h"
#include "platform/house/HouseAdFormat.h"
#include "platform/house/HouseAdLayer.h"
#include "platform/house/HouseAdSettings.h"
#include "platform/house/HouseAdWorker.h"

namespace hueleaf {

// The game's own ad network, shared by the two ad services it stands behind. Requests are made on
// the main thread, where the answer is decided (scripted with ScriptNext, else drawn against the
// fill share from a random stream of the network's own); the answer is delivered on the network's
// thread after the latency, and from there either handed on directly (native and app-open ads)
// or hopped to the main thread, which runs hopped work when Pump is called at the start of a
// frame. On the virtual clock Pump first waits for every answer due by the frame's time.
class HouseAdNetwork {
public:
    struct Decision {
        HouseAdAnswer Answer = HouseAdAnswer::NoFill;
        HouseAdCreative Creative;
    };

    explicit HouseAdNetwork(HouseAdSettings settings);
    HouseAdNetwork(const HouseAdNetwork&) = delete;
    HouseAdNetwork& operator=(const HouseAdNetwork&) = delete;

    [[nodiscard]] const HouseAdSettings& Settings() const { return _settings; }

    // Main thread: the answer to a new request of `format`.
    [[nodiscard]] Decision Decide(HouseAdFormat format);
    // Runs `job` after `delay` seconds: on the network's thread, or on the main thread at the
    // next Pump after that.
    void Deliver(double delay, bool onMainThread, std::function<void()> job);
    // Main thread, start of every frame.
    void Pump();

    // The answer to the next request of `format`, ahead of the fill draw (the driver's ad-next).
    void ScriptNext(HouseAdFormat format, HouseAdAnswer answer);
    // The care it takes over full-screen fills (none: every request is drawn against the share).
    void UseFillPolicy(std::unique_ptr<HouseAdFillPolicy> policy) { _fillPolicy = std::move(policy); }

    // Main thread: counting what the player met.
    void CountImpression(HouseAdFormat format) { ++_impressions[Index(format)]; }
    void CountClick(HouseAdFormat format) { ++_clicks[Index(format)]; }
    [[nodiscard]] int Impressions(HouseAdFormat format) const { return _impressions[Index(format)]; }
    [[nodiscard]] int Clicks(HouseAdFormat format) const { return _clicks[Index(format)]; }

    // What one impression earns: US dollars, and millionths of them.
    [[nodiscard]] double RevenuePerImpression() const { return _settings.Ecpm / 1000.0; }
    [[nodiscard]] std::int64_t MicrosPerImpression() const;

    // Opens the creative's target through the system's URL opener; only https and store pages.
    bool OpenTarget(const HouseAdCreative& creative);

    [[nodiscard]] HouseAdLayer& Layer() { return _layer; }
    [[nodiscard]] HouseAdWorker& Worker() { return _worker; }

    // The errors the network reports.
    [[nodiscard]] static AdError NotAvailable() { return {1, "not available"}; }
    [[nodiscard]] static AdError NoFill() { return {3, "No fill"}; }
    [[nodiscard]] static AdError DisplayFailed() { return {4, "The ad could not be displayed"}; }

private:
    [[nodiscard]] static std::size_t Index(HouseAdFormat format) { return static_cast<std::size_t>(format); }
    [[nodiscard]] bool DrawFill();
    // The fill draw, then the policy's word on a full-screen format.
    [[nodiscard]] bool DrawFillFor(HouseAdFormat format);

    HouseAdSettings _settings;
    std::mt19937_64 _fillStream;
    std::array<std::deque<HouseAdAnswer>, kHouseAdFormatCount> _scripted;
    std::array<std::size_t, kHouseAdFormatCount> _nextCreative{};
    std::array<int, kHouseAdFormatCount> _impressions{};
    std::array<int, kHouseAdFormatCount> _clicks{};
    std::unique_ptr<HouseAdFillPolicy> _fillPolicy;
    MainThreadQueue _mainThread;
    HouseAdLayer _layer;
    // Last: its thread stops first, before anything it calls into goes away.
    HouseAdWorker _worker;
};

}  // namespace hueleaf
