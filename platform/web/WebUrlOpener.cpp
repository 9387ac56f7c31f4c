#include "platform/web/WebUrlOpener.h"

#include <emscripten.h>

#include "platform/Log.h"
#include "platform/UrlPolicy.h"

namespace hueleaf {

namespace {
// "noopener": the opened page gets no handle on the game's page (and window.open then returns
// null whether or not a tab opened, so there is nothing to check).
EM_JS(void, hueleaf_open_window, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});
}  // namespace

bool WebUrlOpener::OpenUrl(const std::string& url) {
    std::string reason;
    if (!UrlPolicy::IsOpenable(url, reason)) {
        Log::Error("Refused to open \"" + url + "\": " + reason);
        return false;
    }
    hueleaf_open_window(url.c_str());
    Log::Info("Opened " + url + " in a new tab");
    return true;
}

}  // namespace hueleaf
