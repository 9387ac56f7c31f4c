/*
 * Makes queued quad rasters on up to eight threads that share one atomic job counter. Jobs are
 * added, Start launches the threads, and Finish joins them before the results are read.
 */
#include "engine/render/RasterBatch.h"

#include <algorithm>

#include "engine/render/RasterBuilder.h"
#include "engine/render/Sprite.h"

namespace hueleaf {

namespace {
// More threads than this gain nothing for the few pictures a frame rebuilds.
constexpr std::size_t kMaxThreads = 8;
}  // namespace

bool RasterBatch::Holds(const RasterKey& key) const {
    return std::any_of(_jobs.begin(), _jobs.end(), [&](const Job& job) { return job.key == key; });
}

void RasterBatch::Start() {
    if (_jobs.empty() || !_threads.empty()) return;
    _next = 0;
    const std::size_t threads = std::min(_jobs.size(), kMaxThreads);
    for (std::size_t i = 0; i < threads; ++i) _threads.emplace_back([this] { Work(); });
}

void RasterBatch::Work() {
    // The atomic increment gives each index to one thread, so no two write the same job; an index
    // past the end stops the thread.
    for (std::size_t i = _next++; i < _jobs.size(); i = _next++) Make(_jobs[i]);
}

void RasterBatch::Make(Job& job) {
    if (!job.owner) {
        job.raster = RasterBuilder::Quad(job.key, nullptr, job.quad);
        return;
    }
    const Raster source = RasterBuilder::Source(job.owner->Level(job.key.level));
    // Without a valid source the job keeps its default raster.
    if (source.surface.Valid()) job.raster = RasterBuilder::Quad(job.key, source.surface.Get(), job.quad);
}

void RasterBatch::Finish() {
    _threads.clear();  // joining is the wait
}

}  // namespace hueleaf
