// Importing a scanned colouring page (A4 at 300 dpi, 2480 x 3508, grey paper with noise) end to
// end, file to template in the player's folder, against a plain decode of the same PNG (ratio).
// The goal is an import under one second (goal_s). peak_MiB is the peak resident memory of a
// process doing one import (decode_peak_MiB: one plain decode).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/linework/LineArtDecoder.h"
#include "game/linework/LineArtTemplate.h"
#include "game/linework/PictureImporter.h"
#include "bench/Yardstick.h"  // SecondsOf
#include "tests/game/linework/LineArtFixtures.h"

namespace hueleaf {
namespace {

namespace fs = std::filesystem;
using testing::LineArtFixtures;

constexpr int kWidth = 2480, kHeight = 3508;

// A page of 6 x 9 flowers: a ring of petals round a centre, in grey ink on uneven paper.
const fs::path& ScanFile() {
    static const fs::path file = [] {
        std::vector<LineArtFixtures::Draw> flowers;
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 6; ++column) {
                const double x = 250 + column * 396, y = 260 + row * 376;
                flowers.push_back(LineArtFixtures::Ring(x, y, 150, 7, {3}));
                flowers.push_back(LineArtFixtures::Ring(x, y, 50, 7, {}));
                for (int petal = 0; petal < 6; ++petal) {
                    const double angle = petal * M_PI / 3;
                    flowers.push_back(LineArtFixtures::Line(x + 50 * std::cos(angle), y + 50 * std::sin(angle),
                                                            x + 150 * std::cos(angle), y + 150 * std::sin(angle), 6));
                }
            }
        const fs::path path = fs::temp_directory_path() / "hueleaf-bench-scan.png";
        std::ofstream(path, std::ios::binary) << LineArtFixtures::Png(
            kWidth, kHeight, LineArtFixtures::ScanPaper(175, 240, 12, 0.2, LineArtFixtures::All(flowers)));
        return path;
    }();
    return file;
}

// The peak resident memory, in MiB, of a child that runs `work` once: the pages it touches (the
// parent's pages it only shares are not counted).
template <class Work>
double PeakMiBOfChild(Work&& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Imports `file` (fresh into `folder` each time) against a plain decode of its bytes, and reports
// both beside the goal; the last import is left in `folder`.
void TimeImportAgainstDecode(benchmark::State& state, const fs::path& file, const fs::path& folder,
                             const PictureImporter::Choices& choices, double goalSeconds) {
    const std::string bytes = LineArtDecoder::ReadFile(file);
    double importSeconds = 0, decodeSeconds = 0;
    int regions = 0;
    for (auto _ : state) {
        fs::remove_all(folder);
        const double imported =
            bench::SecondsOf([&] { regions = PictureImporter::Import(file, folder, choices).Regions; });
        const double decoded =
            bench::SecondsOf([&] { benchmark::DoNotOptimize(LineArtDecoder::DecodeFullSize(bytes)); });
        importSeconds += imported;
        decodeSeconds += decoded;
    }
    state.counters["ratio"] = importSeconds / decodeSeconds;
    state.counters["decode_s"] = decodeSeconds / static_cast<double>(state.iterations());
    state.counters["import_s"] = importSeconds / static_cast<double>(state.iterations());
    state.counters["goal_s"] = goalSeconds;
    state.counters["of_goal_time"] = state.counters["import_s"] / goalSeconds;
    state.counters["regions"] = regions;
}

void BM_ImportAgainstPlainDecode(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "hueleaf-bench-import";
    TimeImportAgainstDecode(state, ScanFile(), folder, {}, 1.0);
    const std::string bytes = LineArtDecoder::ReadFile(ScanFile());
    state.counters["peak_MiB"] = PeakMiBOfChild([&] {
        fs::remove_all(folder);
        (void)PictureImporter::Import(ScanFile(), folder);
    });
    state.counters["decode_peak_MiB"] =
        PeakMiBOfChild([&] { benchmark::DoNotOptimize(LineArtDecoder::DecodeFullSize(bytes)); });
    fs::remove_all(folder);
}
BENCHMARK(BM_ImportAgainstPlainDecode)->Unit(benchmark::kMillisecond)->Iterations(5);

// The stages of the import on their own: fitting the page, finding regions, making the masks.
void BM_ImportStages(benchmark::State& state) {
    const std::string bytes = LineArtDecoder::ReadFile(ScanFile());
    const LineArtDecoder::Fitted fitted = LineArtDecoder::DecodeBytes(bytes, LineArtTemplate::kCanvas);
    const int stage = static_cast<int>(state.range(0));
    const LineArtRegions regions = PictureImporter::RegionsOf(fitted);
    for (auto _ : state) {
        if (stage == 0) benchmark::DoNotOptimize(LineArtDecoder::DecodeBytes(bytes, LineArtTemplate::kCanvas));
        if (stage == 1) benchmark::DoNotOptimize(PictureImporter::RegionsOf(fitted));
        if (stage == 2) benchmark::DoNotOptimize(LineArtTemplate::MasksOf(regions));
    }
    state.SetLabel(stage == 0 ? "decode and fit" : stage == 1 ? "regions" : "masks");
}
BENCHMARK(BM_ImportStages)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A 12-megapixel photo (4000 x 3000 JPEG of shaded shapes on a gradient, with grain) made into a
// colouring page of medium detail end to end, file to template, against a plain decode of the
// same JPEG. The goal is under 1.5 s on one core (goal_s).
const fs::path& PhotoFile() {
    static const fs::path file = [] {
        const fs::path path = fs::temp_directory_path() / "hueleaf-bench-photo.jpg";
        std::ofstream(path, std::ios::binary)
            << LineArtFixtures::Jpeg(LineArtFixtures::Grey(4000, 3000, LineArtFixtures::PhotoLike(9, 12)), 90);
        return path;
    }();
    return file;
}

void BM_PhotoPageAgainstPlainDecode(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "hueleaf-bench-photo-import";
    TimeImportAgainstDecode(state, PhotoFile(), folder, {.Photo = true}, 1.5);
    fs::remove_all(folder);
}
BENCHMARK(BM_PhotoPageAgainstPlainDecode)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
