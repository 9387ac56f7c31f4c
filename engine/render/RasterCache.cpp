/*
 * Keeps rasters in a list ordered by use, with a hash index of iterators into it. Find moves a hit
 * to the front, and Insert adds there and then evicts from the back. List, index and byte total
 * must change together, which Erase does for single entries.
 */
#include "engine/render/RasterCache.h"

namespace hueleaf {

namespace {
// Freed sprites' rasters are dropped this often, so a scene change returns its memory soon.
constexpr std::size_t kSweepInterval = 64;

// A weak pointer that never had an owner also reports expired, so the flag tells the two apart.
bool OwnerIsGone(const std::weak_ptr<const Sprite>& owner, bool hasOwner) { return hasOwner && owner.expired(); }
}  // namespace

RasterCache::RasterCache(std::size_t budgetBytes) : _budget(budgetBytes) {}

void RasterCache::SetBudget(std::size_t budgetBytes) {
    _budget = budgetBytes;
    EvictToBudget();
}

std::shared_ptr<const Raster> RasterCache::Find(const RasterKey& key, const std::shared_ptr<const Sprite>& owner) {
    auto found = _index.find(key);
    if (found == _index.end()) return nullptr;
    Entry& entry = *found->second;
    // The same key with another owner is a miss too, and the stale entry goes at once.
    if (OwnerIsGone(entry.owner, entry.hasOwner) || entry.owner.lock() != owner) {
        Erase(found->second);
        return nullptr;
    }
    // Splicing moves the node without invalidating the iterator held by the index.
    _entries.splice(_entries.begin(), _entries, found->second);
    entry.lastFrame = _frame;
    return entry.raster;
}

std::shared_ptr<const Raster> RasterCache::Insert(const RasterKey& key, const std::shared_ptr<const Sprite>& owner,
                                                  Raster raster) {
    ++_misses;
    if (auto found = _index.find(key); found != _index.end()) Erase(found->second);
    auto stored = std::make_shared<const Raster>(std::move(raster));
    const std::size_t bytes = stored->borrowsPixels ? 0 : stored->surface.ByteSize();
    // Stamped with the current frame, so the eviction below cannot drop it.
    _entries.push_front({key, owner, owner != nullptr, stored, bytes, _frame});
    _index.emplace(key, _entries.begin());
    _bytes += bytes;
    if (++_insertsSinceSweep >= kSweepInterval) SweepFreedSprites();
    EvictToBudget();
    return stored;
}

void RasterCache::Clear() {
    _entries.clear();
    _index.clear();
    _bytes = 0;
}

void RasterCache::Erase(EntryList::iterator entry) {
    _bytes -= entry->bytes;
    // The key lives in the list node, so the index must let go first.
    _index.erase(entry->key);
    _entries.erase(entry);
}

void RasterCache::EvictToBudget() {
    // Entries are in order of use, so once the oldest was used by this frame, all of them were.
    while (_bytes > _budget && !_entries.empty() && _entries.back().lastFrame != _frame)
        Erase(std::prev(_entries.end()));
}

void RasterCache::SweepFreedSprites() {
    _insertsSinceSweep = 0;
    for (auto it = _entries.begin(); it != _entries.end();) {
        // Taken before Erase invalidates `it`.
        auto next = std::next(it);
        if (OwnerIsGone(it->owner, it->hasOwner)) Erase(it);
        it = next;
    }
}

}  // namespace hueleaf
