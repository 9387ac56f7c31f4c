// The saved document of a devoted player: 1,000 saved works of 100 layers (about 5 MB). Every
// Save rewrites it whole and commits it to disk, so Save is compared with the cheapest durable
// write of the same bytes to the same disk: write() and fsync() of a plain file. LoadData is
// held against a raw read of the same bytes from a plain file, timed in the same run
// (goal: at most 20 times the read).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/Yardstick.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/data/DataManager.h"
#include "game/data/GameDataJson.h"
#include "game/data/GameDataReader.h"
#include "platform/Log.h"
#include "platform/services/Services.h"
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

GameData BigDocument(int works = kWorks) {
    GameData data;
    for (int w = 0; w < works; ++w) {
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
    explicit SaveRig(int works = kWorks) : _folder(BenchFolder()) {
        Log::SetPrintInfo(false);
        services.Install(std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(_folder)));
        services.Store().SetString(DataManager::DATA_KEY, GameDataJson::Write(BigDocument(works)));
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
    const std::size_t bytes = GameDataJson::Write(*rig.manager->GameData()).size();
    // LoadData reads, parses and merges, as at every start-up; the document is the writer's own,
    // so it is not committed again.
    for (auto _ : state) rig.manager->LoadData();
    SetBytes(state, bytes);
}

// The bytes of a file, read whole with read(): the least any load of the document costs.
std::size_t RawRead(const std::filesystem::path& file, std::string& into) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t got = read(descriptor, into.data() + done, into.size() - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    close(descriptor);
    return done;
}

// The text as written to a plain file, for the raw read.
std::filesystem::path PlainCopy(const SaveRig& rig, const std::string& text, benchmark::State& state) {
    const std::filesystem::path file = rig.Folder() / "plain.json";
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (write(descriptor, text.data(), text.size()) != static_cast<ssize_t>(text.size())) state.SkipWithError("write");
    close(descriptor);
    return file;
}

void LoadDataAgainstRawRead(benchmark::State& state) {
    SaveRig rig;
    const std::string text = rig.services.Store().GetString(DataManager::DATA_KEY, "");
    const std::filesystem::path file = PlainCopy(rig, text, state);
    std::string buffer(text.size(), '\0');
    bench::RatioCounter ratio;
    for (auto _ : state) {
        const double raw = bench::SecondsOf([&] { benchmark::DoNotOptimize(RawRead(file, buffer)); });
        const double load = bench::SecondsOf([&] { rig.manager->LoadData(); });
        ratio.Add(load, raw);
    }
    ratio.Report(state, 20.0);
    SetBytes(state, text.size());
}

// The same document as another writer might keep it (a space after every colon: an update, a
// hand edit, another device): valid, not the game's own text, so LoadData saves its own text
// before it returns. Arg 0: the works (250 / 1,000 / 4,000 / 16,000: 1.4 / 5.8 / 23 / 92 MB of
// the game's text); arg 1: 1 for the foreign text, 0 for the game's own. Each run stores the text
// afresh (untimed). Reported: the ratio of the fastest load over the fastest read (yardsticks
// as minimums: one slow read on a busy machine moves a mean far).
void LoadDataOfTextAgainstRawRead(benchmark::State& state) {
    SaveRig rig(static_cast<int>(state.range(0)));
    const bool foreign = state.range(1) != 0;
    std::string text = rig.services.Store().GetString(DataManager::DATA_KEY, "");
    if (foreign) {
        std::string spaced;
        spaced.reserve(text.size() + text.size() / 8);
        for (std::size_t i = 0; i < text.size(); ++i) {
            spaced += text[i];
            if (text[i] == ':' && i > 0 && text[i - 1] == '"') spaced += ' ';
        }
        text = std::move(spaced);
    }
    const std::filesystem::path file = PlainCopy(rig, text, state);
    std::string buffer(text.size(), '\0');
    double fastestRead = 1e9, fastestLoad = 1e9;
    for (auto _ : state) {
        state.PauseTiming();
        rig.services.Store().SetString(DataManager::DATA_KEY, text);
        // As a game left it: the log folded into the file when it last closed.
        rig.services.Store().Flush();
        state.ResumeTiming();
        fastestRead = std::min(fastestRead, bench::SecondsOf([&] { benchmark::DoNotOptimize(RawRead(file, buffer)); }));
        fastestLoad = std::min(fastestLoad, bench::SecondsOf([&] { rig.manager->LoadData(); }));
    }
    state.counters["ratio"] = fastestLoad / fastestRead;
    state.counters["goal_ratio"] = foreign ? 20.0 : 15.0;
    state.counters["load_ms"] = fastestLoad * 1e3;
    state.counters["read_ms"] = fastestRead * 1e3;
    state.counters["saved_again"] = rig.services.Store().GetString(DataManager::DATA_KEY, "") != text ? 1 : 0;
    SetBytes(state, text.size());
}

void PlainWriteAndFsync(benchmark::State& state) {
    const std::filesystem::path folder = BenchFolder();
    const std::string text = GameDataJson::Write(BigDocument());
    const std::filesystem::path file = folder / "plain.json";
    for (auto _ : state) {
        const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t wrote = write(descriptor, text.data() + done, text.size() - done);
            if (wrote <= 0) break;
            done += static_cast<std::size_t>(wrote);
        }
        fsync(descriptor);
        close(descriptor);
    }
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

// Parsing alone, the fast reader and the tree reader it replaces.
template <bool (*Read)(const std::string&, GameData&, std::string&)>
void ReadDocument(benchmark::State& state) {
    const std::string text = GameDataJson::Write(BigDocument());
    for (auto _ : state) {
        GameData data;
        std::string problem;
        benchmark::DoNotOptimize(Read(text, data, problem));
    }
    SetBytes(state, text.size());
}
bool FastRead(const std::string& text, GameData& data, std::string& problem) {
    return GameDataReader::Read(text, data, problem);
}

BENCHMARK(DataManagerSave)->Name("DataManager.Save")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DataManagerLoadData)->Name("DataManager.LoadData")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadDataAgainstRawRead)->Name("DataManager.LoadData/raw read")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadDataOfTextAgainstRawRead)
    ->Name("DataManager.LoadData/text vs raw read")
    ->ArgNames({"works", "foreign"})
    ->ArgsProduct({{250, 1000, 4000, 16000}, {0, 1}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(PlainWriteAndFsync)->Name("PlainWrite+fsync")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GameDataJsonWrite)->Name("GameDataJson.Write")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadDocument<FastRead>)->Name("GameDataReader.Read")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadDocument<GameDataJson::Read>)->Name("GameDataJson.Read")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
