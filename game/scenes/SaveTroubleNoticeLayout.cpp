/*
 * Builds a canvas of its own holding a band with a wrapped message, and hands the band to the
 * SaveTroubleNotice component on the canvas root.
 */
#include "game/scenes/SaveTroubleNoticeLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/LayoutKit.h"
#include "game/shell/SaveTroubleNotice.h"

namespace hueleaf {

SaveTroubleNotice* SaveTroubleNoticeLayout::Build() {
    GameObject* root = LayoutKit::CanvasRoot("SaveTroubleNotice", kSortingOrder);
    Image* band = LayoutKit::AddImage("Band", root, LayoutKit::Rgb(150, 40, 50));
    // Covers 250 to 440 from the top; the text inside is inset by 24, leaving it 952 x 142.
    LayoutKit::CentreFromTop(*band->GetRectTransform(), 250.0f, 1000.0f, 190.0f);
    // The band only tells: taps reach the screen under it.
    band->SetRaycastTarget(false);
    Text* text = LayoutKit::AddText("Message", band->GetGameObject(), SaveTroubleNotice::kMessage, 34, Color::White());
    LayoutKit::Stretch(*text->GetRectTransform(), 24.0f);
    text->SetWrap(true);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    // Only the band starts hidden: the root, which carries the component, stays active.
    band->GetGameObject()->SetActive(false);

    auto* notice = root->AddComponent<SaveTroubleNotice>();
    notice->SetContent(band->GetGameObject());
    return notice;
}

}  // namespace hueleaf
