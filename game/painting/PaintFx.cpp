/*
 * Plays praise images by moving, scaling and fading them from a start point. A tap's praise
 * borrows a hidden image from each list, while a celebration restarts the whole set. Both paths
 * end in PlayAt, which activates the image's object and hides it again when the rise ends. That
 * active flag is the sole record of which images are free.
 */
#include "game/painting/PaintFx.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UITweens.h"
#include "game/painting/VibrationManager.h"
#include "platform/AudioPlayer.h"
#include "platform/Device.h"
#include "platform/services/Services.h"

namespace hueleaf {

void PaintFx::ShowText() {
    const int lean = Services::Current().DeviceInfo().RandomRange(-20, 20);
    if (Image* text = GetImage(_textFx)) PlayAnimation(*text, static_cast<float>(lean), 0.0f);
    if (Image* emoji = GetImage(_emojiFx))
        PlayAnimation(*emoji, static_cast<float>(-lean), static_cast<float>(Screen::Height()) / 15.0f);
}

Image* PaintFx::GetImage(const std::vector<Ref<Image>>& images) {
    std::vector<Image*> free;
    for (const Ref<Image>& image : images)
        if (image && !image->GetGameObject()->ActiveSelf()) free.push_back(image.Get());
    if (free.empty()) return nullptr;
    // The index must stay below the list size, so this relies on RandomRange leaving out its upper
    // bound.
    const int index = Services::Current().DeviceInfo().RandomRange(0, static_cast<int>(free.size()));
    return free[static_cast<std::size_t>(index)];
}

// Without a known pointer position the image starts at mid-screen. A positive offsetY starts it
// lower: on a 900-pixel-high screen the emoji begins 60 pixels below the touch.
void PaintFx::PlayAnimation(Image& image, float rotation, float offsetY) {
    const auto touch = EventSystem::Current().LastPointerPosition();
    const Vector2 start = touch ? *touch : Vector2{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    PlayAt(image, {start.x, start.y - offsetY}, rotation);
}

void PaintFx::Celebrate(Vector2 centre) {
    Services::Current().Audio().PlaySound(Sounds::Complete);
    VibrationManager::Vibrate(0.3f, 0.0f);
    // Every image takes part, the ones still rising from the last taps started again: texts in a
    // column down the middle, emojis in pairs either side, leaning alternately.
    const float step = static_cast<float>(Screen::Height()) / 9.0f;
    // Four texts get rows 1.5, 0.5, -0.5 and -1.5, evenly spaced about the centre.
    float row = 1.5f;
    for (const Ref<Image>& text : _textFx) {
        if (!text) continue;
        PlayAt(*text, {centre.x, centre.y + step * row}, row > 0.0f ? -12.0f : 12.0f);
        row -= 1.0f;
    }
    float side = -1.0f;
    float height = 1.0f;
    for (const Ref<Image>& emoji : _emojiFx) {
        if (!emoji) continue;
        PlayAt(*emoji, {centre.x + side * static_cast<float>(Screen::Width()) * 0.32f, centre.y + step * height}, side * 15.0f);
        side = -side;
        // Height drops once both sides are filled: left and right at 1, then left and right at -1.
        if (side < 0.0f) height -= 2.0f;
    }
}

void PaintFx::PlayAt(Image& image, Vector2 start, float rotation) {
    RectTransform* rect = image.GetRectTransform();
    // An image still playing starts over from here.
    Tweens::Kill(rect);
    // The rect carries the scale and move tweens, the image the fade, so both are killed. A
    // leftover move would hide the restarted image early.
    Tweens::Kill(&image);
    rect->SetPosition({start.x, start.y, 0.0f});
    rect->SetLocalScale(1.2f);
    rect->SetRotation(rotation);
    Color tint = image.GetColor();
    tint.a = 0.5f;
    image.SetColor(tint);
    GameObject* object = image.GetGameObject();
    object->SetActive(true);

    Image* target = &image;
    Tweens::DOScale(rect, 0.7f, kDuration);
    // The two fades last 0.3 + 0.7 seconds, matching kDuration, so the image is transparent just
    // as the move hides it.
    UITweens::DOFade(target, 1.0f, 0.3f).OnComplete([target] { UITweens::DOFade(target, 0.0f, 0.7f); });
    Tweens::DOMoveY(rect, rect->Position().y + kRise, kDuration).OnComplete([object] { object->SetActive(false); });
}

void PaintFx::SetImages(std::vector<Ref<Image>> textFx, std::vector<Ref<Image>> emojiFx) {
    _textFx = std::move(textFx);
    _emojiFx = std::move(emojiFx);
}

}  // namespace hueleaf
