#pragma once
#include <cstdint>
#include <memory>

#include "game/base/SingletonMono.h"
#include "game/shell/LobbyPlace.h"
#include "game/shell/PersistentData.h"

namespace hueleaf {

// Holder of the hand-over record between scenes. It sits with the long-lived managers, so every
// scene meets the same record.
class SceneComunicator : public SingletonMono<SceneComunicator> {
    HUELEAF_COMPONENT(SceneComunicator)
public:
    // Names the picture to open and whether (and which) saved work continues.
    void OnPlay(std::int32_t selectedPictureID, bool isRepaint, std::shared_ptr<MyWorkData> myWorkData);

    void DescribeState(StateWriter& writer) const override;

    ::hueleaf::PersistentData PersistentData;
    // Not part of the hand-over: where the lobby reopens.
    ::hueleaf::LobbyPlace LobbyPlace;
};

}  // namespace hueleaf
