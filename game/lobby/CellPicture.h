#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/draw/PixelBuffer.h"
#include "game/content/PictureConfig.h"
#include "game/data/LayerData.h"

namespace hueleaf {

class Picture;
class RectTransform;

// The picture a lobby cell shows, made only when something needs it: the cell coming into view,
// a tap, a preview. A cell of a large collection that is never scrolled to costs no picture copy,
// and one that has been seen before shows its kept miniature (MiniatureCache) instead of a copy.
class CellPicture {
public:
    // Paints a freshly made copy with the cell's saved colours.
    using Paint = std::function<void(Picture&)>;

    void Prepare(const PictureConfig& config, RectTransform* container);
    // `owner` names the kept miniature ("picture-3", "work-<id>"); `layers` are the colours it shows.
    void SetColours(std::string owner, const std::vector<LayerData>& layers, Paint paint);

    [[nodiscard]] bool IsPrepared() const { return _prepared; }
    [[nodiscard]] std::int32_t PictureId() const { return _config.ID; }
    [[nodiscard]] Picture* Built() const;
    // The copy, made and painted on the first call; none before Prepare or without a template.
    // A copy made after the cell's image went up stays hidden behind it.
    [[nodiscard]] Picture* Get();

    // The kept miniature of these colours, when there is one.
    [[nodiscard]] std::optional<PixelBuffer> LoadKept() const;
    // Keeps the drawn miniature for the next visit; from now on a copy made stays hidden.
    void Keep(const PixelBuffer& pixels);
    void SetCovered() { _covered = true; }
    // Destroys the copy (the next Get makes it anew) and forgets that an image covered it.
    void Drop();
    // The record is gone: its kept miniature goes too.
    void ForgetKept() const;

private:
    PictureConfig _config;
    Ref<RectTransform> _container;
    Ref<Picture> _picture;
    Paint _paint;
    std::string _owner;
    std::uint64_t _hash = 0;
    bool _prepared = false;
    // Set once a copy could not be made (no template): it is not tried, nor reported, again.
    bool _failed = false;
    bool _covered = false;
};

}  // namespace hueleaf
