#include "app/StateDump.h"

#include "app/DumpQuery.h"
#include "app/ObjectPath.h"
#include "app/Utf8Escape.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/Screen.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {
// Where the game keeps its saved document; the dump also shows it parsed so scripts can point into it.
constexpr const char* kDocumentKey = "GAME_DATA";
}  // namespace

nlohmann::ordered_json StateDump::Make(Engine& engine, Services& services) {
    nlohmann::ordered_json dump = Clocks(engine);
    dump["objects"] = Objects(engine);
    dump["store"] = services.StoreJson();
    dump["document"] = StoredDocument(dump["store"]);
    dump["journal"] = services.GetJournal().ToJson();
    // A stored value may hold any bytes; the dump must still be written (and read back) as JSON.
    Utf8Escape::EscapeStrings(dump);
    return dump;
}

nlohmann::ordered_json StateDump::MakeFor(Engine& engine, Services& services, const std::string& pointer) {
    std::string problem;
    const std::vector<std::string> tokens = DumpQuery::Tokens(pointer, problem);
    if (!problem.empty() || tokens.empty()) return Make(engine, services);
    const std::string& section = tokens[0];
    nlohmann::ordered_json dump;
    if (Clocks(engine).contains(section)) {
        dump = Clocks(engine);
    } else if (section == "objects" && tokens.size() >= 2 && tokens[1].size() >= 2 && tokens[1].front() == '[' &&
               tokens[1].back() == ']') {
        dump["objects"] = ObjectsAt(engine, tokens[1].substr(1, tokens[1].size() - 2));
    } else if (section == "store") {
        dump["store"] = services.StoreJson();
    } else if (section == "document") {
        dump["document"] = StoredDocument(services.StoreJson());
    } else if (section == "journal") {
        dump["journal"] = services.GetJournal().ToJson();
    } else {
        return Make(engine, services);
    }
    Utf8Escape::EscapeStrings(dump);
    return dump;
}

nlohmann::ordered_json StateDump::Clocks(Engine& engine) {
    nlohmann::ordered_json clocks;
    const Scene* active = engine.Scenes().ActiveScene();
    clocks["scene"] = active ? active->GetName() : "";
    clocks["frame"] = engine.frameCount;
    clocks["time"] = engine.time;
    clocks["realtime"] = engine.realtime;
    clocks["timeScale"] = engine.timeScale;
    return clocks;
}

nlohmann::ordered_json StateDump::Objects(Engine& engine) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    // Inactive subtrees are skipped whole: nothing under an inactive object is active.
    ObjectPath::Walk(ObjectPath::Roots(engine.Scenes()), [&](const GameObject& object) {
        if (!object.ActiveSelf()) return false;
        objects.push_back(Describe(object));
        return true;
    });
    return objects;
}

nlohmann::ordered_json StateDump::ObjectsAt(Engine& engine, const std::string& path) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    // Only the active objects on the way down to `path` are entered; every object with that path
    // is listed, in hierarchy order, as Objects would list it.
    ObjectPath::Walk(ObjectPath::Roots(engine.Scenes()), [&](const GameObject& object) {
        if (!object.ActiveSelf()) return false;
        const std::string own = object.Path();
        if (own == path) objects.push_back(Describe(object));
        return path.size() > own.size() && path.compare(0, own.size(), own) == 0 && path[own.size()] == '/';
    });
    return objects;
}

nlohmann::ordered_json StateDump::Describe(const GameObject& object) {
    nlohmann::ordered_json entry;
    entry["path"] = object.Path();
    entry["active"] = object.ActiveInHierarchy();
    const Rect rect = ToReference(object.GetRectTransform()->WorldBounds());
    entry["rect"] = {rect.x, rect.y, rect.width, rect.height};
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& component : object.Components()) {
        if (!component->IsAlive()) continue;
        nlohmann::ordered_json state;
        state["type"] = component->TypeName();
        state["enabled"] = component->IsEnabled();
        StateWriter writer(state);
        component->DescribeState(writer);
        components.push_back(std::move(state));
    }
    entry["components"] = std::move(components);
    return entry;
}

Rect StateDump::ToReference(const Rect& world) {
    const Vector2 topLeft = Screen::ToReferenceTopLeft({world.x, world.yMax()});
    const Vector2 bottomRight = Screen::ToReferenceTopLeft({world.xMax(), world.y});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

nlohmann::ordered_json StateDump::StoredDocument(const nlohmann::ordered_json& store) {
    const auto found = store.find(kDocumentKey);
    if (found == store.end() || !found->is_string()) return nullptr;
    // A damaged document shows as null here; the raw text is still under "store".
    auto document = nlohmann::ordered_json::parse(found->get<std::string>(), nullptr, false);
    return document.is_discarded() ? nlohmann::ordered_json(nullptr) : document;
}

}  // namespace hueleaf
