/*
 * Works out damage by comparing flat lists of drawing entries. The clips and masks around an entry
 * are folded into its fingerprint and bounds, entries are then paired with those of the previous
 * call, and the unpaired or reordered ones become damage, less what unchanged opaque entries hide.
 * The current entries become the previous ones at the end, so each call is measured against the
 * call before it.
 */
#include "engine/render/DamageTracker.h"

#include <cstring>
#include <functional>

#include "engine/render/DirtyRegion.h"

namespace hueleaf {

namespace {

class Hasher {
public:
    // Mixing depends on order, so swapping two values changes the result. Callers cast integers
    // and flags to 64 bits because a plain int would be ambiguous between this overload and the
    // float one.
    void Add(std::uint64_t value) {
        _h ^= value + 0x9e3779b97f4a7c15ull + (_h << 6) + (_h >> 2);
        _h *= 0xff51afd7ed558ccdull;
        _h ^= _h >> 33;
    }
    // Hashes the bit pattern: 0.0f and -0.0f compare equal yet hash apart, which at worst redraws
    // an unchanged entry.
    void Add(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Add(static_cast<std::uint64_t>(bits));
    }
    void Add(const Color& c) {
        for (float f : {c.r, c.g, c.b, c.a}) Add(f);
    }
    void Add(const Rect& r) {
        for (float f : {r.x, r.y, r.width, r.height}) Add(f);
    }
    [[nodiscard]] std::uint64_t Value() const { return _h; }

private:
    std::uint64_t _h = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t DamageTracker::Fingerprint(const DrawCommand& c) {
    Hasher h;
    h.Add(static_cast<std::uint64_t>(c.op));
    for (float f : {c.transform.a, c.transform.b, c.transform.c, c.transform.d, c.transform.tx, c.transform.ty}) h.Add(f);
    h.Add(c.rect);
    // Identity is the address, so two sprites with equal pixels still count as different.
    h.Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(c.sprite.get())));
    h.Add(c.uv);
    h.Add(c.color);
    h.Add(static_cast<std::uint64_t>(c.gradient.enabled));
    // Gradient fields count only while enabled, so editing a disabled gradient causes no damage.
    if (c.gradient.enabled) {
        h.Add(c.gradient.color1);
        h.Add(c.gradient.color2);
        h.Add(c.gradient.angle);
    }
    h.Add(static_cast<std::uint64_t>(c.fillEmpty));
    h.Add(static_cast<std::uint64_t>(c.fillPolygon.size()));
    for (const Vector2& p : c.fillPolygon) {
        h.Add(p.x);
        h.Add(p.y);
    }
    if (c.op == DrawOp::Text) {
        h.Add(static_cast<std::uint64_t>(std::hash<std::string>{}(c.text)));
        for (float f : {c.fontSize, c.alignX, c.alignYFromTop}) h.Add(f);
        // Packs both flags into 0 to 3: wrap alone gives 1, bold alone 2, both 3.
        h.Add(static_cast<std::uint64_t>(c.bold) * 2 + static_cast<std::uint64_t>(c.wrap));
    }
    return h.Value();
}

void DamageTracker::CollectEntries(const DrawList& list, const std::vector<PreparedCommand>& prepared,
                                   const PixelRect& frame) {
    struct Context {
        std::uint64_t fingerprint;
        PixelRect clip;
    };
    // The bottom context stands for the bare frame and is never popped, so back() is valid even
    // with surplus Pops, and a size of 1 means outside every clip and mask.
    std::vector<Context> contexts{{0, frame}};
    _current.clear();
    const auto& commands = list.Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        const Context& context = contexts.back();
        switch (command.op) {
        case DrawOp::PushClip:
        case DrawOp::PushMask: {
            Hasher h;
            h.Add(context.fingerprint);
            h.Add(Fingerprint(command));
            // `context` refers into this vector and may dangle once push_back reallocates, so it
            // must not be used after this line. Chaining its fingerprint makes a changed clip or
            // mask change every entry inside it.
            contexts.push_back({h.Value(), context.clip.Intersect(prepared[i].bounds)});
            break;
        }
        case DrawOp::Pop:
            if (contexts.size() > 1) contexts.pop_back();
            break;
        case DrawOp::Image:
        case DrawOp::Text: {
            const PixelRect bounds = prepared[i].bounds.Intersect(context.clip);
            // An entry clipped away entirely is not recorded, so changes to it cause no damage.
            if (bounds.Empty()) break;
            Hasher h;
            h.Add(context.fingerprint);
            h.Add(Fingerprint(command));
            const PixelRect hides = contexts.size() == 1 ? prepared[i].hides : PixelRect{};
            _current.push_back({h.Value(), bounds, hides, command.sprite});
            break;
        }
        }
    }
}

void DamageTracker::AddUncovered(const PixelRect& bounds, std::size_t after, std::size_t Cover::*place,
                                 std::vector<PixelRect>& damage) {
    // Marks where this rectangle's pieces begin, so each cover cuts only those and leaves earlier
    // damage alone. If bounds spans x 0 to 100 and a cover of full height spans 0 to 60, the piece
    // from 60 to 100 remains.
    const std::size_t first = damage.size();
    damage.push_back(bounds);
    for (const Cover& cover : _covers) {
        if (cover.*place <= after || !cover.hides.Intersects(bounds)) continue;
        _pieces.clear();
        for (std::size_t i = first; i < damage.size(); ++i) DirtyRegion::CutOut(damage[i], cover.hides, _pieces);
        damage.resize(first);
        damage.insert(damage.end(), _pieces.begin(), _pieces.end());
    }
}

std::vector<PixelRect> DamageTracker::Update(const DrawList& list, const std::vector<PreparedCommand>& prepared,
                                             const PixelRect& frame) {
    CollectEntries(list, prepared, frame);
    // The index is rebuilt from _previous on each call; clearing the lists rather than the map
    // keeps their storage for fingerprints that recur.
    for (auto& [fingerprint, indices] : _previousByFingerprint) indices.clear();
    for (std::uint32_t i = 0; i < _previous.size(); ++i) _previousByFingerprint[_previous[i].fingerprint].push_back(i);

    std::vector<bool> matched(_previous.size(), false);
    std::vector<long> matches(_current.size(), -1);
    for (std::size_t k = 0; k < _current.size(); ++k) {
        auto found = _previousByFingerprint.find(_current[k].fingerprint);
        if (found == _previousByFingerprint.end()) continue;
        // Identical entries share a fingerprint, and each old one may be claimed once, lowest
        // index first. With two old copies and three new ones, the third stays at -1 and becomes
        // damage.
        for (std::uint32_t candidate : found->second)
            if (!matched[candidate]) {
                matches[k] = candidate;
                matched[candidate] = true;
                break;
            }
    }
    _covers.clear();
    for (std::size_t k = 0; k < _current.size(); ++k)
        if (matches[k] >= 0 && !_current[k].hides.Empty())
            _covers.push_back({k, static_cast<std::size_t>(matches[k]), _current[k].hides});

    std::vector<PixelRect> damage;
    long highestMatched = -1;
    for (std::size_t k = 0; k < _current.size(); ++k) {
        const long match = matches[k];
        // New, or drawn in a different order relative to an entry matched before it: what lies
        // where the two overlap may have changed.
        if (match < 0 || match < highestMatched) AddUncovered(_current[k].bounds, k, &Cover::current, damage);
        // If the old order was A, B, C and the new one is C, A, B, the matches are 2, 0, 1: C
        // raises this to 2, then A and B fall below it and are added.
        highestMatched = std::max(highestMatched, match);
    }
    // Vanished entries are damage at their old bounds, judged by their old place in the order. An
    // entry that moved is therefore added twice, where it is now and where it was.
    for (std::size_t i = 0; i < _previous.size(); ++i)
        if (!matched[i]) AddUncovered(_previous[i].bounds, i, &Cover::previous, damage);
    // Drop fingerprints that have not been seen for a frame, so the map does not grow forever.
    std::erase_if(_previousByFingerprint, [](const auto& item) { return item.second.empty(); });
    std::swap(_previous, _current);
    return damage;
}

}  // namespace hueleaf
