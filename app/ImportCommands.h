#pragma once

namespace hueleaf {

class ScriptDriver;

// The driver commands of importing pictures:
//   import FILE    import FILE as if it were dropped on the window, and wait for it (a refusal
//                  fails the script)
//   drop FILE      drop FILE on the window: the import goes on while the script does
//   wait-imports   run frames until every import asked for is done
class ImportCommands {
public:
    static void AddTo(ScriptDriver& driver);
};

}  // namespace hueleaf
