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
    // Whether the window had a resize event since the last call. SDL then sets the canvas size,
    // which clears it even when the size stays the same (and SDL reports no change then).
    [[nodiscard]] static bool TakeResized();
};

}  // namespace hueleaf
