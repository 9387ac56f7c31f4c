#pragma once
#include <nlohmann/json.hpp>
#include <string>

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
    // As much of the dump as `pointer` (a DumpQuery pointer) can reach, the same values there as
    // in Make: the one section it names and, for "/objects/[PATH]", only the objects at PATH.
    // A script checking one value of a lobby with tens of thousands of cells need not describe
    // every cell to read it.
    [[nodiscard]] static nlohmann::ordered_json MakeFor(Engine& engine, Services& services, const std::string& pointer);
    // A world rectangle as [left, top, width, height] in reference pixels, top-left origin.
    [[nodiscard]] static Rect ToReference(const Rect& world);

private:
    [[nodiscard]] static nlohmann::ordered_json Clocks(Engine& engine);
    [[nodiscard]] static nlohmann::ordered_json Objects(Engine& engine);
    [[nodiscard]] static nlohmann::ordered_json ObjectsAt(Engine& engine, const std::string& path);
    [[nodiscard]] static nlohmann::ordered_json Describe(const GameObject& object);
    [[nodiscard]] static nlohmann::ordered_json StoredDocument(const nlohmann::ordered_json& store);
};

}  // namespace hueleaf
