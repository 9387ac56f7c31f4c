// The saved document of a devoted player: 1,000 saved works of 100 layers (about 5 MB). Every
// Save rewrites it whole and commits it to disk, so Save is compared with the cheapest durable
// write of the same bytes to the same disk: write() and fsync() of a plain file. Loading is
// compared with a raw read() of the same bytes from a plain file beside the store, measured in
// the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/data/DataManager.h"
#include "game/data/GameDataJson.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/system/SqliteKeyValueStore.h"

namespace hueleaf {
namespace {

constexpr int kWorks = 1000;
constexpr int kLayersPerWork = 100;

// Next to the build by default, so the figures are those of the disk the game would use;
// HUELEAF_BENCH_DIR picks another folder.
std::filesystem::path BenchFolder() {
    const char* chosen = std::getenv("HUELEAF_BENCH_DIR");
    std::filesystem::path base = chosen != nullptr ? std::filesystem::path(chosen) : std::filesystem::current_path();
    std::string pattern = (base / "hueleaf-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder in " + base.string());
    return pattern;
}

GameData BigDocument() {
    GameData data;
    for (int w = 0; w < kWorks; ++w) {
        auto work = std::make_shared<MyWorkData>();
        work->ID = "00000000-0000-4000-8000-" + std::to_string(100000000000 + w);
        work->ConfigID = w % 60;
        for (int l = 0; l < kLayersPerWork; ++l) {
            work->LayerDatas.push_back({l + 1, "A1B2C3", static_cast<ColorType>(l % 3), static_cast<OverlayType>(l % 5)});
        }
        data.MyWorkDatas.push_back(std::move(work));
    }
    return data;
}

// An engine, a registry with the real SQLite store in its own folder, and a DataManager that
// has loaded the big document.
class SaveRig {
public:
    SaveRig() : _folder(BenchFolder()) {
        Log::SetPrintInfo(false);
        services.Install(std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(_folder)));
        services.Store().SetString(DataManager::DATA_KEY, GameDataJson::Write(BigDocument()));
        engine.Scenes().Register("Bench", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Bench");
        manager = DataManager::Instance();
        manager->LoadData();
    }
    ~SaveRig() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }

    Services services;
    Engine engine;
    DataManager* manager = nullptr;

private:
    std::filesystem::path _folder;
};

// The bytes of a plain file, with open() and read() only.
std::string RawRead(const std::filesystem::path& file) {
    std::string text;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return text;
    text.resize(static_cast<std::size_t>(std::filesystem::file_size(file)));
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t got = read(descriptor, text.data() + done, text.size() - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    close(descriptor);
    text.resize(done);
    return text;
}

// Writes a plain file, committed to disk with fsync() when `durable`.
void WriteFile(const std::filesystem::path& file, const std::string& text, bool durable) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::size_t done = 0;
    while (descriptor >= 0 && done < text.size()) {
        const ssize_t wrote = write(descriptor, text.data() + done, text.size() - done);
        if (wrote <= 0) break;
        done += static_cast<std::size_t>(wrote);
    }
    if (descriptor < 0) return;
    if (durable) fsync(descriptor);
    close(descriptor);
}

// Mean seconds of a raw read of `text` written to a plain file in `folder` (the yardstick of
// loading), the file left in the page cache as the store's file is.
double RawReadSeconds(const std::filesystem::path& folder, const std::string& text) {
    constexpr int kReads = 20;
    const std::filesystem::path file = folder / "raw.json";
    WriteFile(file, text, false);
    benchmark::DoNotOptimize(RawRead(file).size());
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(RawRead(file).size());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kReads;
    std::filesystem::remove(file);
    return seconds;
}

void SetBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.counters["document_MB"] = static_cast<double>(bytes) / 1e6;
}

void DataManagerSave(benchmark::State& state) {
    SaveRig rig;
    const std::size_t bytes = GameDataJson::Write(*rig.manager->GameData()).size();
    for (auto _ : state) rig.manager->Save();
    SetBytes(state, bytes);
}

void DataManagerLoadData(benchmark::State& state) {
    SaveRig rig;
    const std::string text = GameDataJson::Write(*rig.manager->GameData());
    const double rawRead = RawReadSeconds(rig.Folder(), text);
    // LoadData reads, parses, merges and ends with a Save, as at every start-up.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) rig.manager->LoadData();
    const double load = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(state.iterations());
    SetBytes(state, text.size());
    state.counters["raw_read_ms"] = rawRead * 1000.0;
    state.counters["x_raw_read"] = load / rawRead;
    state.counters["goal_x_raw_read"] = 20.0;
}

void PlainRead(benchmark::State& state) {
    const std::filesystem::path folder = BenchFolder();
    const std::string text = GameDataJson::Write(BigDocument());
    const std::filesystem::path file = folder / "plain.json";
    WriteFile(file, text, false);
    for (auto _ : state) benchmark::DoNotOptimize(RawRead(file).size());
    SetBytes(state, text.size());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void PlainWriteAndFsync(benchmark::State& state) {
    const std::filesystem::path folder = BenchFolder();
    const std::string text = GameDataJson::Write(BigDocument());
    const std::filesystem::path file = folder / "plain.json";
    for (auto _ : state) WriteFile(file, text, true);
    SetBytes(state, text.size());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Serialising alone, to tell encoding time from disk time.
void GameDataJsonWrite(benchmark::State& state) {
    const GameData data = BigDocument();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = GameDataJson::Write(data);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    SetBytes(state, bytes);
}

BENCHMARK(DataManagerSave)->Name("DataManager.Save")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DataManagerLoadData)->Name("DataManager.LoadData")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainWriteAndFsync)->Name("PlainWrite+fsync")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainRead)->Name("PlainRead")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GameDataJsonWrite)->Name("GameDataJson.Write")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
