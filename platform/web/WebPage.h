#pragma once

namespace hueleaf {

// What the game asks of the page it runs in.
class WebPage {
public:
    // The browser window's inner size in CSS pixels.
    [[nodiscard]] static int ViewportWidth();
    [[nodiscard]] static int ViewportHeight();
    // What the browser says about the network (navigator.onLine).
    [[nodiscard]] static bool Online();
};

}  // namespace hueleaf
