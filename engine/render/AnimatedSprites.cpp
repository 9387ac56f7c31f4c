#include "engine/render/AnimatedSprites.h"

#include <iterator>

namespace hueleaf {

namespace {
// Misses this many frames apart still count as one animation (a tween that pauses briefly).
constexpr std::size_t kWindowFrames = 30;
// Sprites that stopped missing are forgotten this often, so freed sprites do not pile up.
constexpr std::size_t kForgetInterval = 64;
}  // namespace

void AnimatedSprites::BeginFrame() {
    if (++_frame % kForgetInterval != 0) return;
    for (auto it = _seen.begin(); it != _seen.end();)
        it = _frame - it->second.lastMiss > kWindowFrames ? _seen.erase(it) : std::next(it);
}

bool AnimatedSprites::NoteMiss(const Sprite* sprite) {
    auto [entry, added] = _seen.try_emplace(sprite, Seen{_frame});
    const bool animated = !added && entry->second.lastMiss != _frame && _frame - entry->second.lastMiss <= kWindowFrames;
    entry->second.lastMiss = _frame;
    return animated;
}

bool AnimatedSprites::NoteShape(const Sprite* sprite, const Shape& shape) {
    auto found = _seen.find(sprite);
    if (found == _seen.end()) return false;
    Seen& seen = found->second;
    // Drawn again in this frame: another copy of the sprite; only the first one is followed.
    if (seen.shapeFrame == _frame) return false;
    const bool same = seen.shapeFrame != 0 && seen.shape == shape;
    seen.shape = shape;
    seen.shapeFrame = _frame;
    return same;
}

}  // namespace hueleaf
