/*
 * Makes the colouring scene's images, buttons and labels by putting its own sprites and colours on
 * top of LayoutKit. The button builders go through AddSprite, which goes through Get, so their art
 * comes from one folder. A round button is sized here, while a pill is left for the caller to size
 * and place.
 */
#include "game/scenes/GameplayArt.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/LayoutKit.h"

namespace hueleaf {

std::shared_ptr<const Sprite> GameplayArt::Get(const std::string& name) {
    return SpriteStore::Current().Get("ui/gameplay/" + name);
}

// Has to name the same folder as the prefix in Get, or the art decoded early is not the art asked
// for later.
void GameplayArt::DecodeAhead() { SpriteStore::Current().DecodeAhead("ui/gameplay"); }

Image* GameplayArt::AddSprite(const std::string& name, GameObject* parent, const std::string& sprite,
                              const Color& tint) {
    Image* image = LayoutKit::AddImage(name, parent, tint);
    image->SetSprite(Get(sprite));
    return image;
}

Button* GameplayArt::AddRoundButton(const std::string& name, GameObject* parent, const std::string& icon,
                                    const Color& face, float size) {
    Image* disc = AddSprite(name, parent, "circle", face);
    disc->GetRectTransform()->SetSizeDelta({size, size});
    // Taps count on the disc only, not on the transparent corners of its square.
    disc->SetAlphaHitTestMinimumThreshold(0.1f);
    // The scene layout finds the zoom button's glyph by the name "Icon" and uses the result
    // unchecked, so the name must stay.
    Image* glyph = AddSprite("Icon", disc->GetGameObject(), icon);
    glyph->GetRectTransform()->SetSizeDelta({size * 0.62f, size * 0.62f});
    // The icon lets taps through, leaving the disc's alpha test to decide what counts.
    glyph->SetRaycastTarget(false);
    return disc->GetGameObject()->AddComponent<Button>();
}

Button* GameplayArt::AddPillButton(const std::string& name, GameObject* parent, const std::string& label,
                                   const Color& face, int fontSize) {
    // The label is white, so the face goes through Legible and may differ from the colour passed
    // in.
    Image* pill = AddSprite(name, parent, "pill", LayoutKit::Legible(face));
    Text* text = AddLabel("Label", pill->GetGameObject(), label, fontSize, Color::White());
    // Stretched to the pill, so the label follows whatever size the caller sets afterwards.
    LayoutKit::Stretch(*text->GetRectTransform());
    return pill->GetGameObject()->AddComponent<Button>();
}

Text* GameplayArt::AddLabel(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                            const Color& color, bool bold) {
    Text* label = LayoutKit::AddText(name, parent, text, fontSize, color);
    label->SetBold(bold);
    return label;
}

Color GameplayArt::Rose() { return LayoutKit::Rgb(246, 130, 176); }
Color GameplayArt::Plum() { return LayoutKit::Rgb(150, 84, 150); }
Color GameplayArt::Mint() { return LayoutKit::Rgb(72, 196, 160); }
Color GameplayArt::Sky() { return LayoutKit::Rgb(110, 168, 240); }
Color GameplayArt::Sun() { return LayoutKit::Rgb(255, 176, 64); }
Color GameplayArt::Ink() { return LayoutKit::Rgb(96, 70, 104); }

}  // namespace hueleaf
