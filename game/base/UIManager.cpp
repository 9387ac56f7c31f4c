#include "game/base/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/ui/BackKey.h"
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

void UIManager::OnEnable() {
    _backKeyHandler = BackKey::Current().AddHandler(0, [this] { return OnBackKey(); });
}

void UIManager::OnDisable() {
    // Found, not made: while the engine shuts down no system may be added.
    if (Engine::HasCurrent())
        if (auto* backKey = Engine::Current().Find<BackKey>()) backKey->RemoveHandler(_backKeyHandler);
    _backKeyHandler = 0;
}

bool UIManager::OnBackKey() {
    const UIView* top = nullptr;
    // Of equal orders the one listed later is drawn later, so on top.
    for (const Ref<UIView>& view : _views)
        if (view && view->IsShowing() && view->HasBackAction() && (!top || view->SortOrder() >= top->SortOrder()))
            top = view.Get();
    if (!top) return false;
    top->Back();
    return true;
}

void UIManager::CloseAllViews() {
    for (const Ref<UIView>& view : _views)
        if (view) view->Hide();
}

}  // namespace hueleaf
