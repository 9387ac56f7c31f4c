#pragma once

namespace hueleaf {

class ScriptDriver;

// The driver command of importing a picture:
//   import FILE   import FILE as if it were dropped on the window (a refusal fails the script)
class ImportCommands {
public:
    static void AddTo(ScriptDriver& driver);
};

}  // namespace hueleaf
