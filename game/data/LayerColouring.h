#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "game/base/ColorType.h"
#include "game/base/OverlayType.h"
#include "game/data/LayerData.h"

namespace hueleaf {

// Which layers of a picture count as coloured. A layer starts white, flat and plain; erase and
// reset paint it back to exactly that, and an undo of its first paint does too. Anything else the
// player put on it (a colour that is not stored as white, a gradient, a texture) counts as
// coloured. The colour is judged by its stored text, so a layer on screen and the same layer in
// the saved data always agree. The progress label and bar, the lobby badges, the hint and the
// finishing celebration all ask this one rule.
class LayerColouring {
public:
    [[nodiscard]] static bool IsColoured(const Color& color, ColorType type, OverlayType overlay);
    // The saved form; an unreadable colour text counts as coloured, as the picture shows it (not
    // white) when it loads the record.
    [[nodiscard]] static bool IsColoured(const LayerData& layer);

    struct Count {
        int Coloured = 0;
        int Total = 0;
        // Every layer coloured (a picture without layers is never finished).
        [[nodiscard]] bool IsFinished() const { return Total > 0 && Coloured == Total; }
        // 0 to 1; 0 without layers.
        [[nodiscard]] float Fraction() const;
        friend bool operator==(const Count&, const Count&) = default;
    };
    // A saved record lists every layer of its picture, so its length is the picture's total.
    [[nodiscard]] static Count CountOf(const std::vector<LayerData>& layers);
};

}  // namespace hueleaf
