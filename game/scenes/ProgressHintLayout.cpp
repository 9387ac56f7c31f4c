/*
 * Fills the colouring screen's bottom band in two independent halves: the count with its bar, and
 * the hint button with its ring. Each half builds its widgets, then hands them to a component that
 * works with the GameplayController. The picture view, top bar and zoom button are looked up by
 * name and used without a check, so they must be built first. Callbacks hold Ref handles and test
 * them, so one that outlives its target does nothing.
 */
#include "game/scenes/ProgressHintLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PinchZoomView.h"
#include "engine/ui/Text.h"
#include "game/lobby/MessageView.h"
#include "game/painting/GameplayController.h"
#include "game/painting/PaintFx.h"
#include "game/painting/PaintProgress.h"
#include "game/painting/PictureHint.h"
#include "game/painting/PictureZoomController.h"
#include "game/scenes/GameplayArt.h"
#include "game/scenes/LayoutKit.h"

namespace hueleaf {

namespace {

constexpr float kDoneInviteScale = 1.15f;

void BuildProgress(GameObject* screen, GameplayController* colouring, PaintFx* praise) {
    constexpr float kBarTop = ProgressHintLayout::kBandTop + 35.0f, kBarHeight = 16.0f;
    // Wide enough for "121 / 121", the largest picture finished.
    Text* label = GameplayArt::AddLabel("ProgressLabel", screen, "0 / 0", 34, GameplayArt::Ink(), true);
    // Spans 20 to 215, ending 10 short of the bar at 225. Its middle, 1685 + 29 = 1714, is within
    // a pixel of the bar's, 1707 + 8 = 1715.
    LayoutKit::PlaceFromTop(*label->GetRectTransform(), 20.0f, ProgressHintLayout::kBandTop + 13.0f, 195.0f, 58.0f);
    // The art is the bar's own size (690 x 16).
    Image* track = GameplayArt::AddSprite("ProgressBar", screen, "progress_track", LayoutKit::Rgb(246, 214, 228));
    LayoutKit::PlaceFromTop(*track->GetRectTransform(), 225.0f, kBarTop, 690.0f, kBarHeight);
    track->SetRaycastTarget(false);
    Image* fill = GameplayArt::AddSprite("Fill", track->GetGameObject(), "progress_track", GameplayArt::Rose());
    LayoutKit::Stretch(*fill->GetRectTransform());
    fill->SetRaycastTarget(false);
    // The fill keeps the track's full size and is uncovered by its fill amount, so low progress
    // cuts the art instead of squeezing it.
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Horizontal);
    auto* progress = track->GetGameObject()->AddComponent<PaintProgress>();
    progress->SetParts(colouring, label, fill);
    Ref<PaintFx> fx = praise;
    Ref<RectTransform> card = screen->FindChild("PictureScrollView")->GetRectTransform();
    Button* done = screen->FindChild("TopBar")->FindChild("SaveButton")->GetComponent<Button>();
    Ref<RectTransform> doneRect = done->GetRectTransform();
    progress->Finished.AddListener([fx, card, doneRect] {
        if (fx && card) {
            // Read when the event fires, not at build time, so the burst is centred on the card
            // wherever it then lies.
            const Rect at = card->WorldBounds();
            fx->Celebrate({at.x + at.width * 0.5f, at.y + at.height * 0.5f});
        }
        // After the burst of praise the player is led on: the done button swells and settles
        // until it is pressed.
        if (RectTransform* rect = doneRect.Get())
            Tweens::DOScale(rect, kDoneInviteScale, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    });
    // Pressed, it does what it always does, at its own size again.
    done->onClick.AddListener([doneRect] {
        if (RectTransform* rect = doneRect.Get()) {
            // The tween loops without end, so it is killed before the scale is reset; left
            // running, it would overwrite the scale again. A press before the picture is finished
            // just sets the scale to 1.
            Tweens::Kill(rect);
            rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    });
}

void BuildHint(GameObject* screen, GameplayController* colouring, MessageView* message) {
    constexpr float kSize = ProgressHintLayout::kHintSize;
    Button* button = GameplayArt::AddRoundButton("HintButton", screen, "hint", GameplayArt::Sun(), kSize);
    // Left is 1080 - 40 - 84 = 956, clear of the bar's end at 915; top is (1672 + 1760 - 84) / 2 =
    // 1674, centred in the band.
    LayoutKit::PlaceFromTop(*button->GetRectTransform(), 1080.0f - 40.0f - kSize,
                            (ProgressHintLayout::kBandTop + ProgressHintLayout::kBandBottom - kSize) * 0.5f, kSize, kSize);
    auto* zoom = screen->FindChild("ZoomButton")->GetComponent<PictureZoomController>();
    // The ring lives in the zoomed content, above the picture, so it stays on its region.
    GameObject* content = zoom->ZoomView()->Content()->GetGameObject();
    Image* ring = GameplayArt::AddSprite("HintPulse", content, "hint_ring");
    ring->SetRaycastTarget(false);
    ring->GetGameObject()->SetActive(false);
    Ref<MessageView> notice = message;
    button->GetGameObject()->AddComponent<PictureHint>()->SetParts(button, colouring, zoom, ring, [notice](const std::string& text) {
        if (notice) notice->Show(text);
    });
}

}  // namespace

void ProgressHintLayout::Build(GameObject* screen, GameplayController* colouring, PaintFx* praise, MessageView* message) {
    BuildProgress(screen, colouring, praise);
    BuildHint(screen, colouring, message);
}

}  // namespace hueleaf
