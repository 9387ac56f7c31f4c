#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/ui/Screen.h"
#include "platform/house/HouseAdFrameSystem.h"
#include "platform/house/HouseAdNetwork.h"
#include "platform/house/HousePrimaryAdService.h"
#include "platform/house/HouseSecondaryAdService.h"
#include "platform/services/Services.h"

namespace hueleaf::housetest {

// A running scene on the virtual clock with the house network pumped by the frame loop, as in a
// headless run. Settings are chosen per test before Start().
class HouseAdFixture : public ::testing::Test {
protected:
    void Start() {
        Screen::SetSize(1080, 1920);
        settings.VirtualClock = true;
        network = std::make_unique<HouseAdNetwork>(settings);
        primary = std::make_unique<HousePrimaryAdService>(*network);
        secondary = std::make_unique<HouseSecondaryAdService>(*network);
        engine = std::make_unique<Engine>();
        engine->Install(std::make_unique<HouseAdFrameSystem>(*network));
        engine->Scenes().Register("Main", [](Scene&) {});
        engine->Scenes().OpenFirstScene("Main");
        Frames(1);
    }
    void TearDown() override {
        engine.reset();
        primary.reset();
        secondary.reset();
        network.reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame(Engine::kHeadlessStep);
    }
    // Frames until `seconds` of virtual time have passed.
    void Advance(double seconds) { Frames(static_cast<int>(seconds / Engine::kHeadlessStep) + 1); }
    [[nodiscard]] double Now() const { return engine->realtime; }

    Services services;  // the URL opener and journal the network's clicks go to
    HouseAdSettings settings;
    std::unique_ptr<HouseAdNetwork> network;
    std::unique_ptr<HousePrimaryAdService> primary;
    std::unique_ptr<HouseSecondaryAdService> secondary;
    std::unique_ptr<Engine> engine;
    const std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace hueleaf::housetest
