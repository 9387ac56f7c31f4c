#include "game/base/SpiningCircle.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace hueleaf {

namespace {
// Half a turn every two seconds, each loop carrying on from the last.
constexpr float kTurnDegrees = 180.0f;
constexpr float kTurnSeconds = 2.0f;
}  // namespace

void SpiningCircle::Awake() { _rectTransform = GetRectTransform(); }

void SpiningCircle::OnEnable() {
    RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    rect->SetRotation(0.0f);
    Tweens::DORotate(rect, kTurnDegrees, kTurnSeconds).SetLoops(-1, LoopType::Incremental).SetEase(Ease::Linear);
}

void SpiningCircle::OnDisable() {
    if (RectTransform* rect = _rectTransform.Get()) Tweens::Kill(rect, false);
}

}  // namespace hueleaf
