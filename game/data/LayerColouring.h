#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "game/data/LayerData.h"

namespace hueleaf {

// Which layers of a picture count as coloured: only the colour counts, as for the save button. A
// layer starts white; erase, reset and an undo of its first paint make it white again, though its
// record may keep the kind of a texture it once wore (a white layer shows none), so neither the
// fill's type nor its texture kind is asked. The colour is judged by its stored text, so a layer
// on screen and the same layer in the saved data always agree. The progress label and bar, the
// lobby badges, the hint and the finishing celebration all ask this one rule.
class LayerColouring {
public:
    [[nodiscard]] static bool IsColoured(const Color& color);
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
