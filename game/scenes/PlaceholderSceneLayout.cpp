/*
 * Builds one simple scene entirely in code: a stretched background, a bold heading and a single
 * button under one canvas root. The view component goes on that root, and a separate UIManager
 * object then receives it.
 */
#include "game/scenes/PlaceholderSceneLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/UIManager.h"
#include "game/scenes/LayoutKit.h"
#include "game/shell/PlaceholderView.h"

namespace hueleaf {

PlaceholderView* PlaceholderSceneLayout::Build(const std::string& title, const std::string& buttonName,
                                               const std::string& buttonLabel, std::function<void()> onClick) {
    GameObject* root = LayoutKit::CanvasRoot("PlaceholderView", 0);
    Image* background = LayoutKit::AddImage("Background", root, LayoutKit::Rgb(244, 250, 255));
    LayoutKit::Stretch(*background->GetRectTransform());

    Text* heading = LayoutKit::AddText("Title", root, title, 120, LayoutKit::Rgb(90, 120, 200));
    heading->SetBold(true);
    LayoutKit::CentreFromTop(*heading->GetRectTransform(), 400.0f, 900.0f, 200.0f);

    Button* button = LayoutKit::AddButton(buttonName, root, LayoutKit::Rgb(120, 170, 240), buttonLabel);
    LayoutKit::CentreFromTop(*button->GetRectTransform(), 1300.0f, 560.0f, 160.0f);
    // `onClick` was taken by value, so it is moved into the listener; it must not be used after
    // this line.
    button->onClick.AddListener(std::move(onClick));

    auto* view = root->AddComponent<PlaceholderView>();
    UIManager* screens = UIManager::AddTo(*GameObject::Create("UIManager"));
    screens->SetViews({view});
    // The view is handed over twice: once as a registered view, once as one to show on start.
    screens->SetShowOnStartViews({view});
    return view;
}

}  // namespace hueleaf
