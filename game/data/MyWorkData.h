#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/LayerData.h"

namespace hueleaf {

// One saved work. Its identity is the object itself (the gallery and the hand-over between
// scenes hold it), and its ID text, given once at creation.
struct MyWorkData {
    std::string ID;
    std::int32_t ConfigID = 0;
    std::vector<LayerData> LayerDatas;
};

}  // namespace hueleaf
