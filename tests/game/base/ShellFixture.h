#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "platform/services/Services.h"

namespace hueleaf::testing {

// A running engine with recording services and an open scene "Main"; further scenes can be
// registered before a test loads them.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        engine.Scenes().Register("Main", [this](Scene&) {
            if (buildMain) buildMain();
        });
        engine.Scenes().OpenFirstScene("Main");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(Engine::kHeadlessStep);
    }
    // Runs frames until `seconds` of frame time have passed.
    void Advance(double seconds) {
        const double end = engine.realtime + seconds - 1e-6;
        while (engine.realtime < end) engine.Frame(Engine::kHeadlessStep);
    }
    // Loads a registered scene and runs frames until it is active.
    void LoadAndActivate(const std::string& name) {
        auto operation = engine.Scenes().LoadSceneAsync(name);
        for (int i = 0; i < 100 && !operation->IsDone(); ++i) Frames(1);
        ASSERT_TRUE(operation->IsDone()) << name << " did not load";
    }

    std::function<void()> buildMain;  // set before SetUp runs (in a derived constructor)
    Services services;
    Engine engine;
};

}  // namespace hueleaf::testing
