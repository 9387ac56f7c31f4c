/*
 * Calls the page's persist function from C++, doing nothing when the page has set no hueleafData
 * object.
 */
#include "platform/web/WebDataFolder.h"

#include <emscripten.h>

namespace hueleaf {

namespace {
EM_JS(void, hueleaf_persist_data, (), {
    if (Module.hueleafData) Module.hueleafData.persist();
});
}  // namespace

void WebDataFolder::PersistChanges() { hueleaf_persist_data(); }

}  // namespace hueleaf
