/*
 * Builds the privacy question as one canvas: a translucent veil, a centred panel with a title, the
 * explanation and two answer buttons, then the components that run it. The widgets come first
 * because the view is handed pointers to them, and the view comes before the manager because the
 * manager is handed the view. Both components sit on the canvas root, and the caller receives the
 * manager.
 */
#include "game/scenes/ConsentFormLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/ConsentFormView.h"
#include "game/analytics/GDPRManager.h"
#include "game/scenes/LayoutKit.h"
#include "game/scenes/LobbyLayoutKit.h"

namespace hueleaf {

namespace {

using K = LobbyLayoutKit;

// These are promises to the player, so what the app does after either answer has to stay in step
// with this wording.
constexpr const char* kPrivacyText =
    "Hueleaf is free thanks to ads. With your permission, our ad partners may use data from this "
    "device to show ads that suit you, and the game sends usage statistics (which pictures are "
    "opened and saved, which ads are shown) to help us improve it.\n\n"
    "If you don't allow it, you still see ads, just not personalised ones, and no usage "
    "statistics leave this device.\n\n"
    "You can change this at any time in Settings, under Privacy choices.";

}  // namespace

GDPRManager* ConsentFormLayout::Build() {
    GameObject* root = LayoutKit::CanvasRoot("ConsentForm", kSortingOrder);
    K::Backdrop(root, "veil", LayoutKit::Rgb(60, 30, 50, 150));
    Image* panel = K::ArtImage("Panel", root, K::Art("panel"), Color::White());
    K::PlaceCentred(*panel->GetRectTransform(), 540.0f, 960.0f, 900.0f, 1320.0f);
    GameObject* content = panel->GetGameObject();

    Text* title = K::Label("Title", content, "Your privacy", 68, K::Ink(), true);
    LayoutKit::CentreFromTop(*title->GetRectTransform(), 50.0f, 760.0f, 110.0f);
    Text* body = K::Label("Text", content, kPrivacyText, 36, K::Ink());
    body->SetAlignment(TextAnchor::UpperLeft);
    // Below the panel's heading band, clear of the buttons.
    LayoutKit::CentreFromTop(*body->GetRectTransform(), 240.0f, 740.0f, 680.0f);

    Button* allow = K::PillButton("AllowButton", content, "Allow ads and statistics", K::Rose(), 48);
    // Offsets count from the panel's top: the text ends at 240 + 680 = 920, this button fills 960
    // to 1090 and the next 1120 to 1250, inside the panel's 1320.
    LayoutKit::CentreFromTop(*allow->GetRectTransform(), 960.0f, 680.0f, 130.0f);
    Button* deny = K::PillButton("DenyButton", content, "Don't allow", K::Sky(), 48);
    LayoutKit::CentreFromTop(*deny->GetRectTransform(), 1120.0f, 680.0f, 130.0f);

    auto* form = root->AddComponent<ConsentFormView>();
    // One constant orders both the canvas and the back key, so the two cannot drift apart.
    form->SetLayout({.allowButton = allow, .denyButton = deny, .backKeyOrder = kSortingOrder});
    auto* manager = root->AddComponent<GDPRManager>();
    manager->SetConsentForm(form);
    return manager;
}

}  // namespace hueleaf
