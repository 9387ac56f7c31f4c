// Building a month's reminders at start-up: the whole schedule of the longest month (31 days,
// started early on its first day) handed to the recording service. It runs once, in one frame,
// so it must be far below a 1/61 s frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstallLayout.h"
#include "game/notifications/NotificationAssets.h"
#include "game/notifications/NotificationManager.h"
#include "platform/LocalCalendar.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/doubles/RecordingLocalNotifications.h"
#include "platform/notifications/DesktopLocalNotifications.h"
#include "platform/services/Services.h"
#include "platform/system/SqliteKeyValueStore.h"

namespace hueleaf {
namespace {

// The month's schedule handed to `service` (already installed in `services`), timed per run.
void ScheduleMonth(benchmark::State& state, Services& services) {
    Engine engine;
    engine.Scenes().Register("Main", [](Scene&) {});
    engine.Scenes().OpenFirstScene("Main");
    NotificationAssets assets = NotificationAssets::Load(InstallLayout::AssetDirectory());
    auto* manager = GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    manager->data = assets.Config;
    manager->contents = assets.Contents;
    manager->manager = &services.Notifications();
    manager->OnInitChannelNoti();
    for (auto _ : state) {
        manager->NotificationSchedule();
        // The journal is part of the cost, but must not grow across iterations.
        state.PauseTiming();
        services.GetJournal().Clear();
        state.ResumeTiming();
    }
    state.counters["frame_fraction"] = benchmark::Counter(static_cast<double>(state.iterations()) / 61.0,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
void InstallClock(Services& services) {
    services.Install(std::make_unique<RecordingDevice>(1)).SetLocalNow(*LocalCalendar::Parse("2026-03-01T08:00"));
}

// The schedule itself (80 reminders in March 2026), on the in-memory service.
void BM_ScheduleMonth(benchmark::State& state) {
    Services services;
    InstallClock(services);
    auto& notifications = services.Install(std::make_unique<RecordingLocalNotifications>());
    ScheduleMonth(state, services);
    state.counters["reminders"] = static_cast<double>(notifications.Pending().size());
}
BENCHMARK(BM_ScheduleMonth)->Unit(benchmark::kMicrosecond);

// The same on the desktop service with its record in a real SQLite store (every write committed),
// where no session exists, so no timer program runs.
void BM_ScheduleMonthDesktopRecord(benchmark::State& state) {
    char folder[] = "/tmp/hueleaf-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        Services services;
        InstallClock(services);
        auto& store = services.Install(std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(folder)));
        DesktopLocalNotifications::Setup setup;
        setup.Store = &store;
        setup.RecordStore = std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(folder));
        setup.Clock = [] { return *LocalCalendar::Parse("2026-03-01T08:00"); };
        services.Install(std::make_unique<DesktopLocalNotifications>(std::move(setup)));
        ScheduleMonth(state, services);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ScheduleMonthDesktopRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
