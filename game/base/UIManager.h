#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/base/SingletonMono.h"
#include "game/base/TypeKey.h"
#include "game/base/UIView.h"

namespace hueleaf {

// The screens of one scene, found by class. Each scene with screens has its own manager; it dies
// with its scene, and the accessor then finds the next scene's one.
class UIManager : public SingletonMono<UIManager> {
    HUELEAF_COMPONENT(UIManager)
public:
    // Registers and initialises every screen in list order, then shows the show-on-start ones.
    // A second screen with the same key stops registration there and nothing is shown.
    void Initialize();

    // The registered screen of class T, or none (also before Initialize has run).
    template <class T>
    [[nodiscard]] T* GetView() const {
        const auto found = _viewsDic.find(TypeKey::FullNameOf<T>());
        return found == _viewsDic.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }
    void CloseAllViews();
    // The back key: the topmost showing screen with a back action takes it; false when none has one.
    bool OnBackKey();

    // Set in the layout.
    void SetViews(std::vector<Ref<UIView>> views) { _views = std::move(views); }
    void SetShowOnStartViews(std::vector<Ref<UIView>> views) { _showOnStartViews = std::move(views); }

protected:
    // Screens register on the manager's first frame, after every screen's creation step ran.
    void Start() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<UIView>> _views;
    std::vector<Ref<UIView>> _showOnStartViews;
    std::unordered_map<std::string, Ref<UIView>> _viewsDic;
    std::uint64_t _backKeyHandler = 0;
};

}  // namespace hueleaf
