#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/render/Raster.h"
#include "engine/render/RasterKey.h"

namespace hueleaf {

class Sprite;

// Keeps what is expensive to draw and unchanged between frames (a scaled shape, a tinted or
// gradient-filled layer, a tile at screen size) so it is made once and then only copied. Bounded
// by bytes (the compositor sizes the budget from the frame); the least recently used goes first,
// but never a raster the current frame has used, so a frame that needs more than the budget does
// not rebuild its own rasters. An entry made from a sprite that has since been freed is never
// returned, so a new sprite at a recycled address cannot pick up old pixels.
class RasterCache {
public:
    explicit RasterCache(std::size_t budgetBytes = std::size_t{64} << 20);

    // Starts a frame: rasters used from here on are kept until the next frame starts.
    void BeginFrame() { ++_frame; }
    // A new budget; rasters over it that the current frame has not used are dropped.
    void SetBudget(std::size_t budgetBytes);

    // The raster for the key, or none when it was never made (or its sprite is gone).
    [[nodiscard]] std::shared_ptr<const Raster> Find(const RasterKey& key, const std::shared_ptr<const Sprite>& owner);
    // Stores a raster made for the key and returns it.
    std::shared_ptr<const Raster> Insert(const RasterKey& key, const std::shared_ptr<const Sprite>& owner, Raster raster);
    void Clear();

    // Pixel bytes the cache owns (wrapped sprite levels are not counted: the sprites own them).
    [[nodiscard]] std::size_t Bytes() const { return _bytes; }
    [[nodiscard]] std::size_t Count() const { return _entries.size(); }
    [[nodiscard]] std::size_t Budget() const { return _budget; }
    // How many rasters had to be made since the cache was created (benchmarks and tests read it).
    [[nodiscard]] std::size_t Misses() const { return _misses; }

private:
    struct Entry {
        RasterKey key;
        std::weak_ptr<const Sprite> owner;
        bool hasOwner = false;
        std::shared_ptr<const Raster> raster;
        std::size_t bytes = 0;
        std::size_t lastFrame = 0;
    };
    using EntryList = std::list<Entry>;

    void Erase(EntryList::iterator entry);
    void EvictToBudget();
    void SweepFreedSprites();

    std::size_t _budget;
    std::size_t _bytes = 0;
    std::size_t _misses = 0;
    std::size_t _insertsSinceSweep = 0;
    std::size_t _frame = 0;
    EntryList _entries;  // most recently used first
    std::unordered_map<RasterKey, EntryList::iterator, RasterKeyHash> _index;
};

}  // namespace hueleaf
