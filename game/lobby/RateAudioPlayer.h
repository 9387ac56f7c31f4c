#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hueleaf {

// Plays its sound each time its object becomes active (the rate dialog's chime).
class RateAudioPlayer : public Component {
    HUELEAF_COMPONENT(RateAudioPlayer)
public:
    // Set in the layout: a sound asset of the audio player.
    void SetSound(std::string sound) { _sound = std::move(sound); }

protected:
    void OnEnable() override;

private:
    std::string _sound;
};

}  // namespace hueleaf
