/*
 * Answers the game's questions about the page through small JavaScript functions that read the
 * browser's state at the moment of the call. Resizes and imports are taken rather than read: the
 * resize flag is cleared and the first waiting import is removed, so a second caller would miss
 * what the first one got.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace hueleaf {

namespace {
EM_JS(int, hueleaf_viewport_width, (), { return window.innerWidth | 0; });
EM_JS(int, hueleaf_viewport_height, (), { return window.innerHeight | 0; });
EM_JS(int, hueleaf_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(int, hueleaf_touch_first, (), { return window.matchMedia("(pointer: coarse)").matches ? 1 : 0; });
EM_JS(int, hueleaf_take_resized, (), {
    if (Module.hueleafResized === undefined) {
        // The first call only installs the listener and answers 0, so a resize before it goes
        // unseen.
        Module.hueleafResized = false;
        window.addEventListener("resize", () => { Module.hueleafResized = true; });
    }
    const resized = Module.hueleafResized;
    Module.hueleafResized = false;
    return resized ? 1 : 0;
});
// A copy on the wasm heap for the caller to free, or null.
EM_JS(char*, hueleaf_take_import, (), {
    const imports = Module.hueleafImports;
    if (!imports || imports.length === 0) return 0;
    return allocateUTF8(imports.shift());
});
}  // namespace

int WebPage::ViewportWidth() { return hueleaf_viewport_width(); }

int WebPage::ViewportHeight() { return hueleaf_viewport_height(); }

bool WebPage::Online() { return hueleaf_online() != 0; }

bool WebPage::TouchFirst() { return hueleaf_touch_first() != 0; }

bool WebPage::TakeResized() { return hueleaf_take_resized() != 0; }

}  // namespace hueleaf

namespace hueleaf {

std::string WebPage::TakeImport() {
    // The deleter is std::free because allocateUTF8 takes the copy from malloc; with no import
    // waiting the pointer is null and nothing is freed.
    const std::unique_ptr<char, decltype(&std::free)> path(hueleaf_take_import(), &std::free);
    return path ? std::string(path.get()) : std::string();
}

}  // namespace hueleaf
