#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace hueleaf {

// The one "go back" key: Esc on a desktop (a device's back button later). Whatever is on screen
// registers a handler with its drawing order; a press asks the handlers from the topmost down and
// the first that answers true takes it. A layer that must swallow the key while it is up (a
// full-screen ad) answers true without acting.
class BackKey final : public EngineSystem {
public:
    using Handler = std::function<bool()>;

    // The back key of the current engine (created on first use; it listens to the Keyboard).
    [[nodiscard]] static BackKey& Current();
    BackKey();

    [[nodiscard]] std::uint64_t AddHandler(int order, Handler handler);
    void RemoveHandler(std::uint64_t id);
    // Runs one press now; true when a handler took it.
    bool Press();

    void Tick(FramePhase /*phase*/) override {}
    void Shutdown() override { _handlers.clear(); }

private:
    struct Entry {
        std::uint64_t id = 0;
        int order = 0;
        Handler handler;
    };
    std::vector<Entry> _handlers;
    std::uint64_t _nextId = 0;
};

}  // namespace hueleaf
