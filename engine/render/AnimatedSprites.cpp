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
    for (auto it = _lastMiss.begin(); it != _lastMiss.end();)
        it = _frame - it->second > kWindowFrames ? _lastMiss.erase(it) : std::next(it);
}

bool AnimatedSprites::NoteMiss(const Sprite* sprite) {
    auto [entry, added] = _lastMiss.try_emplace(sprite, _frame);
    const bool animated = !added && entry->second != _frame && _frame - entry->second <= kWindowFrames;
    entry->second = _frame;
    return animated;
}

}  // namespace hueleaf
