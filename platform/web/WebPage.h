#pragma once
#include <string>

namespace hueleaf {

// What the game asks of the page it runs in.
class WebPage {
public:
    // The browser window's inner size in CSS pixels.
    [[nodiscard]] static int ViewportWidth();
    [[nodiscard]] static int ViewportHeight();
    // What the browser says about the network (navigator.onLine).
    [[nodiscard]] static bool Online();
    // Whether the page's main pointer is coarse (a finger: a phone or a tablet).
    [[nodiscard]] static bool TouchFirst();
    // Whether the window had a resize event since the last call. SDL then sets the canvas size,
    // which clears it even when the size stays the same (and SDL reports no change then).
    [[nodiscard]] static bool TakeResized();
    // The next file the player chose in the page's file input or dropped on the canvas, as a
    // path in the in-memory file system (the page has made it a PNG where it was not); empty
    // when there is none.
    [[nodiscard]] static std::string TakeImport();
};

}  // namespace hueleaf
