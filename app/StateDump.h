#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace hueleaf {

class Engine;
class GameObject;
class Services;

// The driver's picture of the running game as one JSON object: scene, frame and clocks, every
// active object with its rectangle and component state, the store and the journal. Scripts
// outside the code read it, so its keys stay stable.
class StateDump {
public:
    [[nodiscard]] static nlohmann::ordered_json Make(Engine& engine, Services& services);
    // A world rectangle as [left, top, width, height] in reference pixels, top-left origin.
    [[nodiscard]] static Rect ToReference(const Rect& world);

private:
    [[nodiscard]] static nlohmann::ordered_json Objects(Engine& engine);
    [[nodiscard]] static nlohmann::ordered_json Describe(const GameObject& object);
    [[nodiscard]] static nlohmann::ordered_json StoredDocument(const nlohmann::ordered_json& store);
};

}  // namespace hueleaf
