#pragma once
#include <iosfwd>

#include "app/AppOptions.h"

namespace hueleaf {

// Runs the whole game without a window on the virtual clock, driven by a script. Every outside
// service is a recording double except the key-value store, which is the real database in the
// data folder, so a scripted run leaves the same saved data a played one would (and the photo
// album, when --album-dir asks for the exported pictures as files), and the online services
// (remote configuration, analytics queue, consent), which are the real ones.
class HeadlessRunner {
public:
    // The exit status: 0 when the script ran to its end or closed the game, 1 when a command
    // failed, 128 + the signal when a SIGTERM or SIGINT closed the game before the script's end.
    static int Run(const AppOptions& options, std::ostream& errors);
};

}  // namespace hueleaf
