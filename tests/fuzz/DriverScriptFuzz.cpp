// The driver's script parser and commands, on a small scene of a canvas and two buttons. Commands
// that write files (dump, screenshot) are replaced by ones that only check their argument; every
// bad line must come back as a complaint, never a crash or a hang.
#include <cstdint>
#include <sstream>
#include <string>

#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/doubles/RecordingKeyValueStore.h"
#include "platform/services/Services.h"

namespace {

using namespace hueleaf;

void AddButton(const std::string& name, GameObject* parent, float y) {
    GameObject* object = GameObject::Create(name, parent);
    object->GetRectTransform()->SetSizeDelta({200, 100});
    object->GetRectTransform()->SetAnchoredPosition({0, y});
    object->AddComponent<Image>();
    object->AddComponent<Button>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Screen::SetSize(1080, 1920);
    // The services outlive the inputs (making them seeds a random generator from the system, which
    // would cost more than the run); each input starts from an empty store and journal.
    static Services services;
    static RecordingDevice& device = services.Install(std::make_unique<RecordingDevice>(1));
    services.Install(std::make_unique<RecordingKeyValueStore>());
    services.GetJournal().Clear();
    Engine engine;
    engine.Scenes().Register("Main", [](Scene&) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        AddButton("Ok", canvas, 300);
        GameObject* list = GameObject::Create("List", canvas);
        AddButton("Item", list, -300);
        AddButton("Item", list, -500);
    });
    engine.Scenes().OpenFirstScene("Main");
    ScriptDriver driver(engine, services, device);
    const auto checkOnly = [&driver](const ScriptDriver::Line& line) -> std::string {
        if (line.rest.empty()) return "expects a file name";
        (void)driver.Dump();
        return "";
    };
    driver.AddCommand("dump", checkOnly);
    driver.AddCommand("screenshot", checkOnly);
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream errors;
    (void)driver.Run(script, "fuzz.script", errors);
    return 0;
}
