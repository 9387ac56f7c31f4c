#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace hueleaf {

// An engine with one running scene, stepped by hand.
class AsyncTestScene : public ::testing::Test {
protected:
    AsyncTestScene() {
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
    }
    void Run(int frames, float step = 0.1f) {
        for (int i = 0; i < frames; ++i) engine.Frame(step);
    }

    Engine engine;
};

// Counts how many of its kind are alive; put one in a coroutine body to see its frame destroyed.
class FrameGuard {
public:
    explicit FrameGuard(int& alive) : _alive(alive) { ++_alive; }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    ~FrameGuard() { --_alive; }

private:
    int& _alive;
};

}  // namespace hueleaf
