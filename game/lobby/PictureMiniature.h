#pragma once
#include "engine/core/RectTransform.h"

namespace hueleaf {

class Picture;
struct PictureConfig;

// Places the small-detail copy of a catalogue picture in a cell's container, fitted, centred and
// not paintable, with the entry's ID. Gallery, my-works and starter cells all show pictures this
// way; the full-detail tree is only built for the colouring screen.
class PictureMiniature {
public:
    // The placed copy; none (and an error line naming the entry) when the entry has no template.
    static Picture* Place(const PictureConfig& config, RectTransform& container);
};

}  // namespace hueleaf
