#pragma once

namespace hueleaf {

// The "Lobby" scene: every lobby screen and the scene's screen registry. Home, first-open and
// the no-network notice open on start; first-open stays away once the tutorial is done.
class LobbySceneLayout {
public:
    static void Build();
};

}  // namespace hueleaf
