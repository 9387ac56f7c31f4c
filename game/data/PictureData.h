#pragma once
#include <cstdint>
#include <vector>

#include "game/data/LayerData.h"

namespace hueleaf {

// The saved progress of one catalogue picture. Layers are held by value: every hand-over between
// a picture entry and a saved work copies them, so the two never share paint.
struct PictureData {
    std::int32_t ConfigID = 0;
    // Set by every save of the picture; never cleared.
    bool IsComplete = false;
    bool IsUnlock = false;
    std::vector<LayerData> LayerDatas;
};

}  // namespace hueleaf
