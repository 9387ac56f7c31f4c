#pragma once
#include <iosfwd>

#include "app/AppOptions.h"

namespace hueleaf {

// The game in a browser page: the canvas as its window, the data folder in IndexedDB, sound once
// the player first touches the page, downloads for exported pictures, new tabs for links.
class WebApp {
public:
    // Starts the game and hands its frames to the browser; returns only when it cannot start.
    static int Run(const AppOptions& options, std::ostream& errors);
};

}  // namespace hueleaf
