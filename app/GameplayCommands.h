#pragma once

namespace hueleaf {

class ScriptDriver;

// The driver commands of the colouring screen:
//   tap-layer ID              tap where layer ID of the picture being coloured is the topmost hit
//   key NAME [ctrl] [shift]   press a key ("Escape", "Z"), with Ctrl and Shift held when asked
class GameplayCommands {
public:
    static void AddTo(ScriptDriver& driver);
};

}  // namespace hueleaf
