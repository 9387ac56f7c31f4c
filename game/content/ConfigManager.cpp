/*
 * Searches the catalogues in list order and compares exact class names, so asking for a base class
 * does not find a derived catalogue.
 */
#include "game/content/ConfigManager.h"

#include "game/base/Logger.h"

namespace hueleaf {

std::shared_ptr<const ConfigCollection> ConfigManager::FindConfig(const std::string& id) const {
    for (const auto& config : _configs)
        if (config && config->ID() == id) return config;
    Logger::Log("NO CONFIG FOUND");
    return nullptr;
}

}  // namespace hueleaf
