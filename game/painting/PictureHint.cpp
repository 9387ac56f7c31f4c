/*
 * A press picks one uncoloured region of the current picture, judged against the zoom view's
 * frame, moves the view if that region is hard to see, then draws a ring round it. The view must
 * move before the ring is placed, because the ring is laid out from the region's bounds as they
 * are on screen at that moment. The choice is kept for the state dump and is empty after a search
 * that found nothing.
 */
#include "game/painting/PictureHint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PinchZoomView.h"
#include "engine/ui/UITweens.h"
#include "game/painting/GameplayController.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"
#include "game/painting/PictureZoomController.h"
#include "game/painting/VibrationManager.h"
#include "platform/AudioPlayer.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {
// The ring reaches this far past the region's larger side, on screen, and is never smaller.
constexpr float kRingMargin = 36.0f;
constexpr float kSmallestRing = 90.0f;
}  // namespace

void PictureHint::SetParts(Button* button, GameplayController* screen, PictureZoomController* zoom, Image* ring,
                           std::function<void(const std::string&)> notify) {
    _button = button;
    _screen = screen;
    _zoom = zoom;
    _ring = ring;
    _notify = std::move(notify);
}

// The button has to be set before this runs, since a button given later is not bound until the
// next enable.
void PictureHint::OnEnable() {
    if (_button) _clickBinding = _button->onClick.AddListener([this] { OnHintButtonClick(); });
}

void PictureHint::OnDisable() {
    if (_button) _button->onClick.RemoveListener(_clickBinding);
    _clickBinding = 0;
}

void PictureHint::OnHintButtonClick() {
    const GameplayController* screen = _screen.Get();
    const Picture* picture = screen ? screen->CurrentPicture() : nullptr;
    PictureZoomController* zoom = _zoom.Get();
    PinchZoomView* view = zoom ? zoom->ZoomView() : nullptr;
    // Without a picture or a view the press ends silently, before the sound, and the previous
    // choice is kept.
    if (picture == nullptr || view == nullptr) return;
    Services::Current().Audio().PlaySound(Sounds::Click);
    VibrationManager::Vibrate(0.05f, 0.0f);
    const Rect frame = view->GetRectTransform()->WorldBounds();
    _lastChoice = HintSearch::Pick(HintSearch::Uncoloured(*picture), frame);
    if (!_lastChoice) {
        if (_notify) _notify(kNothingLeft);
        return;
    }
    if (_lastChoice->HardToSee) {
        // No deeper than the zoom button goes: a region that small is plain to see there, and a
        // deeper zoom would only cost the frame that shows it more.
        const float deepest = std::min(view->MaxScale(), PictureZoomController::kZoomedScale);
        const Rect& at = _lastChoice->OnScreen;
        zoom->FocusOn({at.x + at.width * 0.5f, at.y + at.height * 0.5f}, HintSearch::ScaleToShow(at, frame, view->Scale(), deepest));
    }
    Pulse(_lastChoice->LayerId);
}

void PictureHint::Pulse(int layerId) {
    Image* ring = _ring.Get();
    const Picture* picture = _screen ? _screen->CurrentPicture() : nullptr;
    const PictureLayer* layer = picture ? picture->GetLayer(layerId) : nullptr;
    RectTransform* holder = ring ? ring->GetRectTransform()->Parent() : nullptr;
    if (ring == nullptr || layer == nullptr || holder == nullptr) return;
    // Sized on screen, then in the holder's own (zoomed) units.
    const Rect at = layer->GetRectTransform()->WorldBounds();
    const Rect holderOnScreen = holder->WorldBounds();
    const Rect holderOwn = holder->GetRect();
    // A holder 1000 units wide that covers 3000 pixels gives a zoom of 3. A width of zero falls
    // back to 1 to avoid dividing by it.
    const float zoom = holderOwn.width > 0.0f ? holderOnScreen.width / holderOwn.width : 1.0f;
    // A region of 100 by 60 pixels gets a ring of 100 + 72 = 172; one of 10 by 10 would get 82, so
    // it is raised to 90.
    const float side = std::max(std::max(at.width, at.height) + 2.0f * kRingMargin, kSmallestRing);
    RectTransform* rect = ring->GetRectTransform();
    // A pulse from an earlier press may still be running, and two tweens must not drive the same
    // scale. It can stop part way, hence the reset to full scale below.
    Tweens::Kill(rect);
    rect->SetSizeDelta({side / zoom, side / zoom});
    rect->SetPosition({at.x + at.width * 0.5f, at.y + at.height * 0.5f, 0.0f});
    rect->SetLocalScale(1.0f);
    ring->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    GameObject* object = ring->GetGameObject();
    object->SetActive(true);
    Tweens::DOScale(rect, 0.8f, kPulseSeconds).SetEase(Ease::InOutSine).SetLoops(kPulses, LoopType::Yoyo).OnComplete([object] {
        object->SetActive(false);
    });
}

void PictureHint::DescribeState(StateWriter& writer) const {
    // Neither key is written before the first choice or after a search that found nothing.
    if (!_lastChoice) return;
    writer.Set("hintLayer", _lastChoice->LayerId);
    writer.Set("hardToSee", _lastChoice->HardToSee);
}

}  // namespace hueleaf
