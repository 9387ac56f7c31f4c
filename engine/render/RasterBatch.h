#pragma once
#include <cairo.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/RasterKey.h"

namespace hueleaf {

class Sprite;

// The quad rasters a frame is about to need and the cache lacks, made on other threads while the
// frame draws what comes before them. Resampling with the good filter is the slowest step of a
// frame where several pictures change size at once (the praise bursts after a tap shrink every
// frame), and each raster depends only on its key and its sprite. Every job reads its sprite
// through a cairo surface of its own: pixman counts references on a source image without locking,
// so the cache's shared source surfaces are left to the drawing thread.
class RasterBatch {
public:
    struct Job {
        RasterKey key;
        std::shared_ptr<const Sprite> owner;  // its level key.level is resampled; none: an opaque quad
        cairo_matrix_t quad{};
        Raster raster;
    };

    // Whether a raster for `key` is already queued.
    [[nodiscard]] bool Holds(const RasterKey& key) const;
    void Add(Job job) { _jobs.push_back(std::move(job)); }
    // Starts making the queued rasters; no job may be added or read until Finish.
    void Start();
    // Waits until every started raster is made; the jobs then hold them, in the order they were added.
    void Finish();
    [[nodiscard]] std::vector<Job>& Jobs() { return _jobs; }
    void Clear() { _jobs.clear(); }

private:
    void Work();
    static void Make(Job& job);

    std::vector<Job> _jobs;
    std::atomic<std::size_t> _next{0};
    // Last, so that destroying the batch joins the threads before anything they use goes.
    std::vector<std::jthread> _threads;
};

}  // namespace hueleaf
