/*
 * Answers the game's questions about its browser page through small inline JavaScript functions,
 * each wrapped by a static method that turns the int result into the type callers want.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

namespace hueleaf {

namespace {
EM_JS(int, hueleaf_viewport_width, (), { return window.innerWidth | 0; });
EM_JS(int, hueleaf_viewport_height, (), { return window.innerHeight | 0; });
EM_JS(int, hueleaf_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(int, hueleaf_take_resized, (), {
    if (Module.hueleafResized === undefined) {
        // The listener is added by the first call, which therefore answers 0; a resize before that
        // call goes unseen.
        Module.hueleafResized = false;
        window.addEventListener("resize", () => { Module.hueleafResized = true; });
    }
    const resized = Module.hueleafResized;
    Module.hueleafResized = false;
    return resized ? 1 : 0;
});
}  // namespace

int WebPage::ViewportWidth() { return hueleaf_viewport_width(); }

int WebPage::ViewportHeight() { return hueleaf_viewport_height(); }

bool WebPage::Online() { return hueleaf_online() != 0; }

bool WebPage::TakeResized() { return hueleaf_take_resized() != 0; }

}  // namespace hueleaf
