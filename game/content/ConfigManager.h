#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/base/SingletonMono.h"
#include "game/base/TypeKey.h"
#include "game/content/ConfigCollection.h"

namespace hueleaf {

// The catalogue registry: hands out a catalogue by its class. Lives for the whole run; the
// start-up scene's layout fills its list (see CatalogueLoader::LoadAll).
class ConfigManager : public SingletonMono<ConfigManager> {
    HUELEAF_COMPONENT(ConfigManager)
public:
    // The first registered catalogue of class T; none, with "NO CONFIG FOUND" to the silent
    // logger, when there is none.
    template <class T>
    [[nodiscard]] std::shared_ptr<const T> GetConfig() const {
        return std::dynamic_pointer_cast<const T>(FindConfig(TypeKey::FullNameOf<T>()));
    }

    // Set in the layout: the catalogues, looked up in this order.
    void SetConfigs(std::vector<std::shared_ptr<const ConfigCollection>> configs) { _configs = std::move(configs); }
    [[nodiscard]] const std::vector<std::shared_ptr<const ConfigCollection>>& Configs() const { return _configs; }

private:
    [[nodiscard]] std::shared_ptr<const ConfigCollection> FindConfig(const std::string& id) const;

    std::vector<std::shared_ptr<const ConfigCollection>> _configs;
};

}  // namespace hueleaf
