#pragma once
#include <string>

namespace hueleaf {

// Base of every catalogue asset. A catalogue is identified by the full name of its concrete class
// ("PictureConfigCollection"), which is how ConfigManager finds it; catalogues are read-only once
// loaded.
class ConfigCollection {
public:
    virtual ~ConfigCollection() = default;
    [[nodiscard]] std::string ID() const;
};

}  // namespace hueleaf
