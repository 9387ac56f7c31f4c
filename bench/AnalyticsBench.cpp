// The analytics path: what one event costs the main thread (journal, switch, queue on disk), to
// be read against a frame of 1/61 s; and how many events a second the uploader hands to a
// collector on this computer.
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>

#include "platform/services/Services.h"
#include "platform/system/EventQueue.h"
#include "platform/system/EventRecorder.h"
#include "platform/system/EventUploader.h"
#include "platform/system/QueuedAnalytics.h"
#include "tests/platform/LoopbackServer.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

constexpr double kFrameSeconds = 1.0 / 61.0;

void BM_AnalyticsEventOnMainThread(benchmark::State& state) {
    testing::TempFolder folder;
    Services services;
    auto recorder = std::make_shared<EventRecorder>(EventQueue::FileIn(folder.Path()), "", "");
    services.Install(std::make_unique<QueuedAnalytics>(recorder));
    AnalyticsService& analytics = services.Analytics();
    analytics.SetCollectionEnabled(true);
    const EventParameters parameters{{"name", std::string("picture_12")}, {"time_spent", 65.5}};
    for (auto _ : state) {
        analytics.LogEvent("picture_save", parameters);
        // The journal is the driver's record; a long run would otherwise measure its growth.
        if (state.iterations() % 4096 == 0) services.GetJournal().Clear();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["share_of_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnalyticsEventOnMainThread)->Unit(benchmark::kMicrosecond);

void BM_UploaderToLoopbackCollector(benchmark::State& state) {
    const auto events = static_cast<std::size_t>(state.range(0));
    testing::LoopbackServer collector;
    collector.Http().Post("/batch/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"status\":1}", "application/json");
    });
    collector.Start();
    for (auto _ : state) {
        state.PauseTiming();
        testing::TempFolder folder;
        EventQueue queue(EventQueue::FileIn(folder.Path()));
        for (std::size_t i = 0; i < events; ++i)
            queue.Append("picture_select", {{"name", "picture_" + std::to_string(i % 33)}});
        state.ResumeTiming();
        EventUploader::Settings settings;
        settings.CollectorUrl = collector.Url();
        settings.ApiKey = "phc_bench";
        EventUploader uploader(queue, settings);
        while (uploader.Delivered() < static_cast<std::int64_t>(events))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(events));
}
BENCHMARK(BM_UploaderToLoopbackCollector)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
