#include "platform/web/WebRunner.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "platform/FileDropListener.h"
#include "platform/sdl/SdlRunner.h"
#include "platform/web/WebDataFolder.h"
#include "platform/web/WebPage.h"

namespace hueleaf {

namespace {
// A tab in the background gets no animation frames; the first frame after it comes back must not
// jump the game's time forward by the whole absence.
constexpr double kLongestFrame = 0.25;

struct Loop {
    SdlRunner* Runner = nullptr;
    Engine* Game = nullptr;
    FileDropListener* Drops = nullptr;
    double LastMs = 0.0;
};

void Frame(void* argument) {
    auto* loop = static_cast<Loop*>(argument);
    const double now = emscripten_get_now();
    const double delta = loop->LastMs == 0.0 ? 0.0 : std::min((now - loop->LastMs) / 1000.0, kLongestFrame);
    loop->LastMs = now;
    if (WebPage::TakeResized() && loop->Runner->Window() != nullptr) loop->Runner->Window()->RequestRepaint();
    loop->Runner->ApplyScreenSize();
    for (std::string path = WebPage::TakeImport(); !path.empty(); path = WebPage::TakeImport())
        loop->Drops->FileDropped(path);
    if (!loop->Runner->Step(*loop->Game, delta)) emscripten_cancel_main_loop();
    WebDataFolder::PersistChanges();
}

// A hidden tab is the browser's "app in the background" (also the first thing a closing or
// reloading tab says): the game stores what it has, and the copy to IndexedDB starts at once.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* argument) {
    auto* loop = static_cast<Loop*>(argument);
    loop->Game->SetPaused(event->hidden != 0);
    WebDataFolder::PersistChanges();
    return EM_FALSE;
}
}  // namespace

void WebRunner::Start(SdlRunner& runner, Engine& engine, FileDropListener& drops) {
    static Loop loop;
    loop = Loop{&runner, &engine, &drops, 0.0};
    emscripten_set_visibilitychange_callback(&loop, EM_FALSE, OnVisibility);
    // Frame rate 0: the browser's animation frames; "simulate an infinite loop" leaves main here.
    emscripten_set_main_loop_arg(Frame, &loop, 0, 1);
    std::abort();  // not reached: the call above unwinds to the browser
}

}  // namespace hueleaf
