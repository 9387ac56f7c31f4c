#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/render/PixelRect.h"
#include "engine/render/PreparedCommand.h"

namespace hueleaf {

// Finds the frame pixels whose drawing differs between the last draw list and this one. Every
// drawing entry gets a fingerprint of everything that decides its pixels (its own fields and the
// clips and masks around it); entries are matched between the frames by fingerprint, so inserting
// or removing one entry does not disturb the others. Unmatched entries, old and new, are damage;
// so is a matched entry that changed places with another, since the overlap then looks different.
// Damage under an opaque entry that is in both frames, outside every clip and mask, and drawn
// after the changed one is left out: nothing of the change shows there.
class DamageTracker {
public:
    // The rectangles (possibly overlapping) to redraw so the frame shows `list`.
    [[nodiscard]] std::vector<PixelRect> Update(const DrawList& list, const std::vector<PreparedCommand>& prepared,
                                                const PixelRect& frame);
    // Forgets the last frame.
    void Reset() { _previous.clear(); }

private:
    struct Entry {
        std::uint64_t fingerprint = 0;
        PixelRect bounds;
        PixelRect hides;  // outside every clip and mask: the pixels it paints opaque
        // Held until the next frame, so a freed sprite's address cannot be reused by a new sprite
        // while an entry still names it by identity.
        std::shared_ptr<const Sprite> sprite;
    };
    [[nodiscard]] static std::uint64_t Fingerprint(const DrawCommand& command);
    void CollectEntries(const DrawList& list, const std::vector<PreparedCommand>& prepared, const PixelRect& frame);
    // An opaque entry of both frames: its place in each and what it hides.
    struct Cover {
        std::size_t current;
        std::size_t previous;
        PixelRect hides;
    };
    // Adds `bounds`, less what the covers drawn after place `after` (in the frame `place` reads) hide.
    void AddUncovered(const PixelRect& bounds, std::size_t after, std::size_t Cover::*place,
                      std::vector<PixelRect>& damage);

    std::vector<Entry> _previous;
    std::vector<Entry> _current;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> _previousByFingerprint;
    std::vector<Cover> _covers;
    std::vector<PixelRect> _pieces;  // scratch for AddUncovered
};

}  // namespace hueleaf
