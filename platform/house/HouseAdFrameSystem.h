#pragma once
#include "engine/core/EngineSystem.h"

namespace hueleaf {

class HouseAdNetwork;

// Lets the house network deliver at the start of every frame, before any component runs: the
// answers due by the frame's time on the virtual clock, and the events hopped to the main thread.
class HouseAdFrameSystem final : public EngineSystem {
public:
    explicit HouseAdFrameSystem(HouseAdNetwork& network) : _network(network) {}
    void Tick(FramePhase phase) override;

private:
    HouseAdNetwork& _network;
};

}  // namespace hueleaf
