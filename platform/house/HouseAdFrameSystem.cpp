/*
 * Pumps the ad network once per Input phase and ignores the other phases.
 */
#include "platform/house/HouseAdFrameSystem.h"

#include "platform/house/HouseAdNetwork.h"

namespace hueleaf {

void HouseAdFrameSystem::Tick(FramePhase phase) {
    if (phase == FramePhase::Input) _network.Pump();
}

}  // namespace hueleaf
