#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class Image;

// Praise after a painting tap: a text and an emoji rise from the last touch and fade out. A fixed
// set of authored images is reused; an image is free while its object is inactive.
class PaintFx : public Component {
    HUELEAF_COMPONENT(PaintFx)
public:
    static constexpr float kDuration = 1.0f;
    static constexpr float kRise = 50.0f;

    // One praise text and one emoji, leaning to opposite sides; a list with no free image plays
    // nothing of it.
    void ShowText();
    // A free image of the list chosen at random, or none.
    [[nodiscard]] static Image* GetImage(const std::vector<Ref<Image>>& images);
    void PlayAnimation(Image& image, float rotation, float offsetY);
    // A finished picture: the finishing sound and every praise text and emoji at once (those
    // still playing start over), spread round `centre` (screen pixels).
    void Celebrate(Vector2 centre);

    // Set in the layout; every image hidden there.
    void SetImages(std::vector<Ref<Image>> textFx, std::vector<Ref<Image>> emojiFx);

private:
    void PlayAt(Image& image, Vector2 start, float rotation);

    std::vector<Ref<Image>> _textFx;
    std::vector<Ref<Image>> _emojiFx;
};

}  // namespace hueleaf
