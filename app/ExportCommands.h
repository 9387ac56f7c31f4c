#pragma once

namespace hueleaf {

class ScriptDriver;

// The driver commands of picture export:
//   wait-exports [SECONDS]   run frames until every full-size export has reached the album (the
//                            pixels are drawn on a worker thread, so how many frames that takes
//                            depends on the machine); fails after SECONDS of real time (10)
class ExportCommands {
public:
    static void AddTo(ScriptDriver& driver);
};

}  // namespace hueleaf
