#include "game/base/UIManager.h"

#include "platform/Log.h"

namespace hueleaf {

void UIManager::Initialize() {
    for (const Ref<UIView>& view : _views) {
        if (!view) continue;
        const std::string key = view->Key();
        if (!_viewsDic.emplace(key, view).second) {
            // Each screen class is listed once per scene; a second one is a layout mistake, so
            // the scene stops here rather than guess which of the two is meant.
            Log::Error("UIManager: duplicate screen key \"" + key + "\"; registration stopped");
            return;
        }
        view->Init();
    }
    for (const Ref<UIView>& view : _showOnStartViews)
        if (view) view->Show();
}

void UIManager::CloseAllViews() {
    for (const Ref<UIView>& view : _views)
        if (view) view->Hide();
}

}  // namespace hueleaf
