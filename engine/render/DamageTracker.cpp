#include "engine/render/DamageTracker.h"

#include <cstring>
#include <functional>

namespace hueleaf {

namespace {

class Hasher {
public:
    void Add(std::uint64_t value) {
        _h ^= value + 0x9e3779b97f4a7c15ull + (_h << 6) + (_h >> 2);
        _h *= 0xff51afd7ed558ccdull;
        _h ^= _h >> 33;
    }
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
    h.Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(c.sprite.get())));
    h.Add(c.uv);
    h.Add(c.color);
    h.Add(static_cast<std::uint64_t>(c.gradient.enabled));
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
            contexts.push_back({h.Value(), context.clip.Intersect(prepared[i].bounds)});
            break;
        }
        case DrawOp::Pop:
            if (contexts.size() > 1) contexts.pop_back();
            break;
        case DrawOp::Image:
        case DrawOp::Text: {
            const PixelRect bounds = prepared[i].bounds.Intersect(context.clip);
            if (bounds.Empty()) break;
            Hasher h;
            h.Add(context.fingerprint);
            h.Add(Fingerprint(command));
            _current.push_back({h.Value(), bounds, command.sprite});
            break;
        }
        }
    }
}

std::vector<PixelRect> DamageTracker::Update(const DrawList& list, const std::vector<PreparedCommand>& prepared,
                                             const PixelRect& frame) {
    CollectEntries(list, prepared, frame);
    for (auto& [fingerprint, indices] : _previousByFingerprint) indices.clear();
    for (std::uint32_t i = 0; i < _previous.size(); ++i) _previousByFingerprint[_previous[i].fingerprint].push_back(i);

    std::vector<PixelRect> damage;
    std::vector<bool> matched(_previous.size(), false);
    long highestMatched = -1;
    for (const Entry& entry : _current) {
        auto found = _previousByFingerprint.find(entry.fingerprint);
        long match = -1;
        if (found != _previousByFingerprint.end()) {
            auto& candidates = found->second;
            for (std::uint32_t& candidate : candidates)
                if (!matched[candidate]) {
                    match = candidate;
                    matched[candidate] = true;
                    break;
                }
        }
        if (match < 0) {
            damage.push_back(entry.bounds);
            continue;
        }
        // Drawn in a different order relative to an entry matched before it: what lies where the
        // two overlap may have changed.
        if (match < highestMatched) damage.push_back(entry.bounds);
        highestMatched = std::max(highestMatched, match);
    }
    for (std::size_t i = 0; i < _previous.size(); ++i)
        if (!matched[i]) damage.push_back(_previous[i].bounds);
    // Drop fingerprints that have not been seen for a frame, so the map does not grow forever.
    std::erase_if(_previousByFingerprint, [](const auto& item) { return item.second.empty(); });
    std::swap(_previous, _current);
    return damage;
}

}  // namespace hueleaf
