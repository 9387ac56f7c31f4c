/*
 * Makes the plain objects that scene layouts are put together from, and sets their rectangles. The
 * Add calls create a child under the given parent and return one of its components, through which
 * the caller goes on to place it. The placing calls set anchors, pivot, size and position
 * together, so a later one replaces an earlier one on the same rectangle. No state is kept here.
 */
#include "game/scenes/LayoutKit.h"

#include "engine/render/SpriteStore.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/UIView.h"

namespace hueleaf {

Color LayoutKit::Legible(const Color& colour) {
    return ColorUtility::DarkenedFor(colour, Color::White(), kTextContrast);
}

GameObject* LayoutKit::CanvasRoot(const std::string& name, int sortingOrder) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    root->AddComponent<CanvasGroup>();
    return root;
}

void LayoutKit::Stretch(RectTransform& rect, float inset) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetOffsetMin({inset, inset});
    // Offsets run right and up from the anchored corners, so the top right one is negative to move
    // inwards: an inset of 14 leaves the child 28 narrower and 28 shorter than its parent.
    rect.SetOffsetMax({-inset, -inset});
}

void LayoutKit::PlaceFromTop(RectTransform& rect, float x, float y, float width, float height) {
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({width, height});
    // Anchored positions grow upwards, so a y of 255 down the layout becomes -255.
    rect.SetAnchoredPosition({x, -y});
}

void LayoutKit::CentreFromTop(RectTransform& rect, float y, float width, float height) {
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({0.0f, -y});
}

Image* LayoutKit::AddImage(const std::string& name, GameObject* parent, const Color& color) {
    Image* image = GameObject::Create(name, parent)->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Image* LayoutKit::AddArt(const std::string& name, GameObject* parent, const std::string& sprite, const Color& tint) {
    Image* image = AddImage(name, parent, tint);
    image->SetSprite(SpriteStore::Current().Get(sprite));
    return image;
}

Text* LayoutKit::AddText(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                         const Color& color) {
    Text* label = GameObject::Create(name, parent)->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    // Labels never take taps: the control under them does.
    label->SetRaycastTarget(false);
    return label;
}

Button* LayoutKit::AddButton(const std::string& name, GameObject* parent, const Color& color,
                             const std::string& label) {
    Image* face = AddImage(name, parent, color);
    GameObject* object = face->GetGameObject();
    Text* text = AddText("Label", object, label, 56, Color::White());
    Stretch(*text->GetRectTransform());
    text->SetBold(true);
    return object->AddComponent<Button>();
}

Color LayoutKit::Rgb(int r, int g, int b, int a) {
    // The casts come before the division: 130 / 255 in whole numbers would be 0, not about 0.51.
    // Channels are not clamped, so keep them within 0 to 255.
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

void LayoutKit::BackPresses(UIView& view, Button* button) {
    // The button's state is read at each press, not now, so listeners added to it later still run.
    view.SetBackAction([target = Ref<Button>(button)] {
        if (target && target->IsActiveAndEnabled() && target->IsInteractable()) target->onClick.Invoke();
    });
}

}  // namespace hueleaf
