/*
 * Sizes an object to cover the whole window although its parent canvas may fill only part of it.
 * Apply measures the free band on each axis in canvas units, stretches the object past the canvas
 * by that much and, if asked, resizes it to the sprite's shape. LateUpdate repeats this when the
 * screen version or the canvas's orientation setting differs from what Apply last stored.
 */
#include "engine/ui/ScreenFill.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace hueleaf {

const Canvas* ScreenFill::OwnCanvas() const {
    // Only the direct parent is asked; without a canvas there the band stays zero and the object
    // just fills its parent.
    const GameObject* parent = GetGameObject()->GetParent();
    return parent ? parent->GetComponent<Canvas>() : nullptr;
}

void ScreenFill::Apply() {
    _fittedScreenVersion = Screen::Version();
    RectTransform* rect = GetRectTransform();
    const Canvas* canvas = OwnCanvas();
    _fittedFollows = canvas != nullptr && canvas->FollowsOrientation();
    if (rect == nullptr) return;
    Vector2 band{};
    if (canvas != nullptr) {
        // The canvas is centred: half of the screen it leaves free lies on either side.
        const bool follows = canvas->FollowsOrientation();
        const Vector2 size = Screen::LayoutSize(follows);
        const float scale = Screen::LayoutScale(follows);
        // Dividing by the scale turns pixels into canvas units. A 1080 x 1920 layout at scale 1 in
        // a 1200 x 1920 window gives a band of (60, 0).
        band = {(static_cast<float>(Screen::Width()) / scale - size.x) * 0.5f,
                (static_cast<float>(Screen::Height()) / scale - size.y) * 0.5f};
    }
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({-band.x, -band.y});
    rect->SetOffsetMax({band.x, band.y});
    if (_keepsAspect) CoverKeepingAspect(*rect, band);
}

void ScreenFill::CoverKeepingAspect(RectTransform& rect, Vector2 band) {
    const Image* image = GetGameObject()->GetComponent<Image>();
    const Sprite* sprite = image != nullptr ? image->GetSprite().get() : nullptr;
    const Canvas* canvas = OwnCanvas();
    // Leaves the plain stretched fit from Apply in place.
    if (sprite == nullptr || canvas == nullptr || sprite->Width() <= 0 || sprite->Height() <= 0) return;
    const Vector2 area = Screen::LayoutSize(canvas->FollowsOrientation()) + band * 2.0f;
    const float aspect = static_cast<float>(sprite->Width()) / static_cast<float>(sprite->Height());
    // The axis that would fall short sets the size: a square sprite over 1200 x 1920 becomes 1920
    // x 1920.
    const Vector2 size = area.x / area.y > aspect ? Vector2{area.x, area.x / aspect} : Vector2{area.y * aspect, area.y};
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

void ScreenFill::LateUpdate() {
    const Canvas* canvas = OwnCanvas();
    const bool follows = canvas != nullptr && canvas->FollowsOrientation();
    if (_fittedScreenVersion != Screen::Version() || _fittedFollows != follows) Apply();
}

}  // namespace hueleaf
