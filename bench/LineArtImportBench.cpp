// Importing a scanned colouring page (A4 at 300 dpi, 2480 x 3508, grey paper with noise) end to
// end, file to template in the player's folder, against a plain decode of the same PNG. The goal
// is an import under one second. peak_rss_mb is the process's peak resident memory after the runs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "game/linework/LineArtDecoder.h"
#include "game/linework/LineArtSegmenter.h"
#include "game/linework/LineArtTemplate.h"
#include "game/linework/PictureImporter.h"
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
        std::ofstream(path, std::ios::binary)
            << LineArtFixtures::Png(kWidth, kHeight,
                                    LineArtFixtures::ScanPaper(kWidth, kHeight, 175, 240, 12, 0.2, LineArtFixtures::All(flowers)));
        return path;
    }();
    return file;
}

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_PlainDecode(benchmark::State& state) {
    const std::string bytes = LineArtDecoder::ReadFile(ScanFile());
    for (auto _ : state) benchmark::DoNotOptimize(LineArtDecoder::DecodeFullSize(bytes));
    ReportPeakMemory(state);
}
BENCHMARK(BM_PlainDecode)->Unit(benchmark::kMillisecond);

void BM_ImportEndToEnd(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "hueleaf-bench-import";
    int regions = 0;
    for (auto _ : state) {
        fs::remove_all(folder);
        regions = PictureImporter::Import(ScanFile(), folder).Regions;
    }
    fs::remove_all(folder);
    state.counters["regions"] = regions;
    ReportPeakMemory(state);
}
BENCHMARK(BM_ImportEndToEnd)->Unit(benchmark::kMillisecond);

// The stages of the import on their own: fitting the page, finding regions, making the masks.
void BM_ImportStages(benchmark::State& state) {
    const std::string bytes = LineArtDecoder::ReadFile(ScanFile());
    const LineArtDecoder::Fitted fitted = LineArtDecoder::DecodeBytes(bytes, LineArtTemplate::kCanvas);
    const double gap = LineArtSegmenter::GapFor(std::max(fitted.Page.Width, fitted.Page.Height), fitted.SourceSide);
    const int stage = static_cast<int>(state.range(0));
    const LineArtRegions regions = LineArtSegmenter::Segment(fitted.Page, gap);
    for (auto _ : state) {
        if (stage == 0) benchmark::DoNotOptimize(LineArtDecoder::DecodeBytes(bytes, LineArtTemplate::kCanvas));
        if (stage == 1) benchmark::DoNotOptimize(LineArtSegmenter::Segment(fitted.Page, gap));
        if (stage == 2) benchmark::DoNotOptimize(LineArtTemplate::MasksOf(regions));
    }
    state.SetLabel(stage == 0 ? "decode and fit" : stage == 1 ? "regions" : "masks");
}
BENCHMARK(BM_ImportStages)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hueleaf

BENCHMARK_MAIN();
