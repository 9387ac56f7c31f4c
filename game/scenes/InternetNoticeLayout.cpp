/*
 * Builds the no-network notice as a hidden content object under an active root, and gives the
 * popup component on that root the content and its button.
 */
#include "game/scenes/InternetNoticeLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/analytics/PopupInternetConnection.h"
#include "game/scenes/LayoutKit.h"
#include "game/scenes/LobbyLayoutKit.h"

namespace hueleaf {

using K = LobbyLayoutKit;

PopupInternetConnection* InternetNoticeLayout::Build() {
    GameObject* root = LayoutKit::CanvasRoot("PopupInternetConnection", kSortingOrder);
    GameObject* content = GameObject::Create("Content", root);
    LayoutKit::Stretch(*content->GetRectTransform());
    Button* ok = K::NoInternetBand(content);
    // Only the content is switched off. The popup sits on the root, which stays active while the
    // band is hidden.
    content->SetActive(false);

    auto* popup = root->AddComponent<PopupInternetConnection>();
    popup->btnOk = ok;
    popup->contentGO = content;
    return popup;
}

}  // namespace hueleaf
