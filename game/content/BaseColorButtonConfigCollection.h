#pragma once
#include <vector>

#include "game/content/ColorGroupConfig.h"
#include "game/content/ConfigCollection.h"

namespace hueleaf {

// The palette's colour groups, one per base colour button, in button order.
class BaseColorButtonConfigCollection : public ConfigCollection {
public:
    std::vector<ColorGroupConfig> Configs;
};

}  // namespace hueleaf
