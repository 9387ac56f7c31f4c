/*
 * Both calls ask Module.hueleafData, an object kept on the page's Module; while it is absent,
 * persisting does nothing and no failed copy is reported.
 */
#include "platform/web/WebDataFolder.h"

#include <emscripten.h>

namespace hueleaf {

namespace {
EM_JS(void, hueleaf_persist_data, (), {
    if (Module.hueleafData) Module.hueleafData.persist();
});
EM_JS(int, hueleaf_data_copy_failing, (), { return Module.hueleafData && Module.hueleafData.failing ? 1 : 0; });
}  // namespace

void WebDataFolder::PersistChanges() { hueleaf_persist_data(); }

bool WebDataFolder::CopyFailing() { return hueleaf_data_copy_failing() != 0; }

}  // namespace hueleaf
