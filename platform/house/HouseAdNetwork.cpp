#include "platform/house/HouseAdNetwork.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "platform/Log.h"
#include "platform/house/HouseAdCatalogue.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {

// The fill draws get a stream of their own, derived from the run's seed, so that ads coming and
// going never shift the game's other seeded draws.
constexpr std::uint64_t kFillStreamSalt = 0x6875'6c65'6164'5344ULL;

// The seed is cut into 32-bit halves because seed_seq works on 32-bit words; the same seed gives
// the same run of fills.
std::mt19937_64 FillStream(const std::optional<std::uint64_t>& seed) {
    if (seed) {
        std::seed_seq sequence{static_cast<std::uint32_t>(*seed), static_cast<std::uint32_t>(*seed >> 32),
                               static_cast<std::uint32_t>(kFillStreamSalt), static_cast<std::uint32_t>(kFillStreamSalt >> 32)};
        return std::mt19937_64(sequence);
    }
    std::random_device device;
    return std::mt19937_64((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

bool IsFullScreen(HouseAdFormat format) { return format != HouseAdFormat::Banner && format != HouseAdFormat::Native; }

}  // namespace

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings)
    : _settings(std::move(settings)),
      _fillStream(FillStream(_settings.Seed)),
      _worker(_settings.VirtualClock ? HouseAdWorker::Clock::Virtual : HouseAdWorker::Clock::Real) {}

bool HouseAdNetwork::DrawFill() {
    // 53 random bits as a share in [0, 1): the same on every platform, unlike the standard
    // distributions.
    const double share = static_cast<double>(_fillStream() >> 11) * 0x1.0p-53;
    // The share stays below 1, so a Fill of 1.0 passes on every draw and 0.0 on none.
    return share < _settings.Fill;
}

bool HouseAdNetwork::DrawFillFor(HouseAdFormat format) {
    // Drawn whatever the policy says, so that the stream of a seeded run does not depend on it.
    const bool drawn = DrawFill();
    if (!_fillPolicy || !IsFullScreen(format)) return drawn;
    const char* name = HouseAdFormatName(format);
    const double now = _worker.Now();
    if (!_fillPolicy->MayFill(name, now) || !drawn) return false;
    _fillPolicy->Filled(name, now);
    return true;
}

HouseAdNetwork::Decision HouseAdNetwork::Decide(HouseAdFormat format) {
    Decision decision;
    auto& scripted = _scripted[Index(format)];
    if (!scripted.empty()) {
        decision.Answer = scripted.front();
        scripted.pop_front();
    } else {
        decision.Answer = DrawFillFor(format) ? HouseAdAnswer::Fill : HouseAdAnswer::NoFill;
    }
    if (decision.Answer != HouseAdAnswer::NoFill) {
        // Each format walks the catalogue in turn, so neighbouring cards show different ads.
        const auto& creatives = HouseAdCatalogue::All();
        std::size_t& next = _nextCreative[Index(format)];
        decision.Creative = creatives[next % creatives.size()];
        ++next;
    }
    return decision;
}

void HouseAdNetwork::ScriptNext(HouseAdFormat format, HouseAdAnswer answer) { _scripted[Index(format)].push_back(answer); }

void HouseAdNetwork::Deliver(double delay, bool onMainThread, std::function<void()> job) {
    if (onMainThread) {
        _worker.Post(_worker.Now() + delay, [this, job = std::move(job)]() mutable { _mainThread.Post(std::move(job)); });
    } else {
        _worker.Post(_worker.Now() + delay, std::move(job));
    }
}

void HouseAdNetwork::Pump() {
    if (Engine::HasCurrent()) {
        const Engine& engine = Engine::Current();
        // Publishing comes before the advance so that jobs run by it are stamped with this frame,
        // and Drain comes last so that their hopped work runs in the same frame.
        _worker.Publish(engine.frameCount, engine.realtime);
        if (_settings.VirtualClock) _worker.AdvanceTo(engine.realtime);
    }
    _mainThread.Drain();
}

std::int64_t HouseAdNetwork::MicrosPerImpression() const {
    // An Ecpm of 2.50 is 0.0025 dollars an impression, so 2500 micros.
    return static_cast<std::int64_t>(std::llround(RevenuePerImpression() * 1'000'000.0));
}

bool HouseAdNetwork::OpenTarget(const HouseAdCreative& creative) {
    if (!HouseAdCatalogue::IsAllowedTarget(creative.TargetUrl)) {
        Log::Error("House ad target refused (only https and store pages open): " + creative.TargetUrl);
        return false;
    }
    return Services::Current().Urls().OpenUrl(creative.TargetUrl);
}

}  // namespace hueleaf
