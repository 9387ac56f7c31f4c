#include "engine/render/RasterBatch.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "engine/render/RasterBuilder.h"

namespace hueleaf {

namespace {
// More threads than this gain nothing for the few pictures a frame rebuilds.
constexpr unsigned kMaxThreads = 8;
}  // namespace

bool RasterBatch::Holds(const RasterKey& key) const {
    return std::any_of(_jobs.begin(), _jobs.end(), [&](const Job& job) { return job.key == key; });
}

void RasterBatch::Build() {
    if (_jobs.empty()) return;
    std::map<cairo_surface_t*, std::vector<Job*>> bySource;
    for (Job& job : _jobs) bySource[job.source].push_back(&job);
    std::vector<std::vector<Job*>*> groups;
    for (auto& [source, jobs] : bySource) groups.push_back(&jobs);

    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < groups.size(); i = next++)
            for (Job* job : *groups[i]) job->raster = RasterBuilder::Quad(job->key, job->source, job->quad);
    };
    const unsigned helpers =
        std::min({static_cast<unsigned>(groups.size()), std::max(1u, std::thread::hardware_concurrency()), kMaxThreads}) - 1;
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
}

}  // namespace hueleaf
