/*
 * Stretches the object's rectangle over its parent canvas plus the bands that canvas leaves free
 * on a landscape screen. Apply computes the fit and remembers the screen version and orientation
 * mode it used; LateUpdate calls it again when either differs.
 */
#include "engine/ui/ScreenFill.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace hueleaf {

const Canvas* ScreenFill::OwnCanvas() const {
    const GameObject* parent = GetGameObject()->GetParent();
    return parent ? parent->GetComponent<Canvas>() : nullptr;
}

void ScreenFill::Apply() {
    // Stored before the null check, so an object without a RectTransform does not repeat Apply
    // every frame.
    _fittedScreenVersion = Screen::Version();
    RectTransform* rect = GetRectTransform();
    const Canvas* canvas = OwnCanvas();
    _fittedFollows = canvas != nullptr && canvas->FollowsOrientation();
    if (rect == nullptr) return;
    Vector2 band{};
    if (canvas != nullptr && Screen::IsLandscape()) {
        // The canvas is centred: half of the screen it leaves free lies on either side.
        const bool follows = canvas->FollowsOrientation();
        const Vector2 size = Screen::LayoutSize(follows);
        const float scale = Screen::LayoutScale(follows);
        // Pixels divided by the scale are canvas units: on a 1920 by 1080 screen the portrait
        // layout has scale 0.5625, so band.x is (3413.3 - 1080) / 2 = 1166.7 and band.y is 0.
        band = {(static_cast<float>(Screen::Width()) / scale - size.x) * 0.5f,
                (static_cast<float>(Screen::Height()) / scale - size.y) * 0.5f};
    }
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({-band.x, -band.y});
    rect->SetOffsetMax({band.x, band.y});
}

void ScreenFill::LateUpdate() {
    const Canvas* canvas = OwnCanvas();
    const bool follows = canvas != nullptr && canvas->FollowsOrientation();
    if (_fittedScreenVersion != Screen::Version() || _fittedFollows != follows) Apply();
}

}  // namespace hueleaf
