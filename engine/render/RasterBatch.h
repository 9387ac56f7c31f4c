#pragma once
#include <cairo.h>

#include <memory>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/RasterKey.h"

namespace hueleaf {

class Sprite;

// The quad rasters a frame is about to need and the cache lacks, made together before drawing.
// Resampling with the good filter is the slowest step of a frame where several pictures change
// size at once (the praise bursts after a tap shrink every frame), and each raster depends only
// on its key and its source, so they are spread over threads. Rasters from the same source are
// made on one thread: pixman counts references on a source image without locking.
class RasterBatch {
public:
    struct Job {
        RasterKey key;
        std::shared_ptr<const Sprite> owner;
        cairo_surface_t* source = nullptr;  // none: an opaque quad
        cairo_matrix_t quad{};
        Raster raster;
    };

    // Whether a raster for `key` is already queued.
    [[nodiscard]] bool Holds(const RasterKey& key) const;
    void Add(Job job) { _jobs.push_back(std::move(job)); }
    // Makes every queued raster; the jobs then hold them, in the order they were added.
    void Build();
    [[nodiscard]] std::vector<Job>& Jobs() { return _jobs; }
    void Clear() { _jobs.clear(); }

private:
    std::vector<Job> _jobs;
};

}  // namespace hueleaf
