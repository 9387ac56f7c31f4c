#pragma once
#include <gtest/gtest.h>

#include <functional>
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
#include "platform/services/Services.h"

namespace hueleaf::testing {

// A bare scene "Main" on a 1080 x 1920 screen: a root canvas "Canvas" holding the button "Ok"
// (200 x 100, top-left corner at reference (100, 300)), with a driver over it.
class DriverFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        engine.Scenes().Register("Main", [this](Scene&) {
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            ok = AddButton("Ok", canvas, 100, 300);
            ok->onClick.AddListener([this] { ++clicks; });
        });
        engine.Scenes().OpenFirstScene("Main");
    }
    static Button* AddButton(const std::string& name, GameObject* parent, float x, float y) {
        GameObject* object = GameObject::Create(name, parent);
        RectTransform* rect = object->GetRectTransform();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({x, -y});
        object->AddComponent<Image>();
        return object->AddComponent<Button>();
    }
    // Runs a script; true when it ran to its end. `errors` keeps what it reported.
    bool Run(const std::string& script) {
        std::istringstream in(script);
        errors.str("");
        return driver.Run(in, "test.script", errors);
    }

    Services services;
    RecordingDevice& device = services.Install(std::make_unique<RecordingDevice>());
    Engine engine;
    ScriptDriver driver{engine, services, device};
    Button* ok = nullptr;
    int clicks = 0;
    std::ostringstream errors;
};

}  // namespace hueleaf::testing
