#include "game/scenes/PaletteLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "game/content/BaseColorButtonConfigCollection.h"
#include "game/content/ConfigManager.h"
#include "game/painting/BaseColorButton.h"
#include "game/painting/BaseColorButtonManager.h"
#include "game/painting/ColorSlider.h"
#include "game/painting/SelectedColorImage.h"
#include "game/painting/VariantColorButton.h"
#include "game/painting/VariantColorButtonManager.h"
#include "game/scenes/GameplayArt.h"
#include "game/scenes/LayoutKit.h"

namespace hueleaf {

namespace {

// The texture image of a shade button or the swatch: over its parent, under nothing that taps.
Image* AddOverlay(GameObject* parent) {
    Image* overlay = LayoutKit::AddImage("Overlay", parent, Color::White());
    LayoutKit::Stretch(*overlay->GetRectTransform());
    overlay->SetType(ImageType::Tiled);
    overlay->SetRaycastTarget(false);
    overlay->SetEnabled(false);
    return overlay;
}

}  // namespace

PaletteLayout::Parts PaletteLayout::Build(GameObject* screen) {
    Image* tray = GameplayArt::AddSprite("PaletteTray", screen, "palette_panel");
    LayoutKit::PlaceFromTop(*tray->GetRectTransform(), 0.0f, kTrayTop, 1080.0f, 720.0f);
    tray->SetRaycastTarget(false);
    Parts parts;
    parts.Groups = BuildGroupRow(screen);
    parts.Shades = BuildShadeRow(screen);
    parts.Swatch = BuildSwatch(screen);
    parts.Slider = BuildSlider(screen);
    return parts;
}

BaseColorButtonManager* PaletteLayout::BuildGroupRow(GameObject* screen) {
    GameObject* row = GameObject::Create("ColorGroupRow", screen);
    LayoutKit::PlaceFromTop(*row->GetRectTransform(), 0.0f, kGroupRowTop, 1080.0f, kGroupRowHeight);
    // Groups scrolled past the row's ends are not drawn beyond them (the landscape row ends short
    // of the window's edge).
    row->AddComponent<RectMask2D>();
    // Transparent, but it must take the drag that scrolls the row.
    row->AddComponent<Image>()->SetColor(Color::Clear());
    auto* scroll = row->AddComponent<ScrollRect>();
    scroll->SetVertical(false);

    GameObject* content = GameObject::Create("Content", row);
    RectTransform* contentRect = content->GetRectTransform();
    contentRect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    contentRect->SetPivot({0.0f, 0.5f});
    contentRect->SetSizeDelta({1080.0f, 0.0f});
    auto* layout = content->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(kGroupSpacing);
    layout->SetPadding({kGroupPadding, kGroupPadding, 10.0f, 10.0f});
    layout->SetChildAlignment(TextAnchor::MiddleLeft);
    content->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(contentRect);

    // The template stays hidden in the row; the manager shows one copy per colour group.
    Image* face = GameplayArt::AddSprite("BaseColorButtonTemplate", content, "pill", LayoutKit::Rgb(255, 236, 244));
    face->GetRectTransform()->SetSizeDelta({kGroupWidth, 90.0f});
    // 36, not 40: the longest name the game ships ("Butterfly") keeps clear of the pill's ends.
    constexpr int kNameSize = 36;
    Text* name = GameplayArt::AddLabel("Name", face->GetGameObject(), "", kNameSize, GameplayArt::Ink());
    LayoutKit::Stretch(*name->GetRectTransform());
    Image* selected = GameplayArt::AddSprite("Selected", face->GetGameObject(), "pill", LayoutKit::Legible(GameplayArt::Rose()));
    LayoutKit::Stretch(*selected->GetRectTransform());
    selected->SetRaycastTarget(false);
    Text* selectedName = GameplayArt::AddLabel("Name", selected->GetGameObject(), "", kNameSize, Color::White());
    LayoutKit::Stretch(*selectedName->GetRectTransform());
    selected->GetGameObject()->SetActive(false);
    face->GetGameObject()->AddComponent<Button>();
    auto* buttonTemplate = face->GetGameObject()->AddComponent<BaseColorButton>();
    buttonTemplate->SetLabels(name, selectedName);
    buttonTemplate->SetSelectedImage(selected->GetGameObject());
    face->GetGameObject()->SetActive(false);

    auto* manager = row->AddComponent<BaseColorButtonManager>();
    manager->SetConfigs(ConfigManager::Instance()->GetConfig<BaseColorButtonConfigCollection>());
    manager->SetBaseColorButtonTemplate(buttonTemplate);
    manager->SetButtonContainer(contentRect);
    return manager;
}

VariantColorButtonManager* PaletteLayout::BuildShadeRow(GameObject* screen) {
    GameObject* row = GameObject::Create("ShadeRow", screen);
    LayoutKit::PlaceFromTop(*row->GetRectTransform(), 0.0f, kShadeRowTop, 1080.0f, kShadeSize);
    auto* manager = row->AddComponent<VariantColorButtonManager>();
    for (int i = 0; i < kShadeButtons; ++i) {
        Image* face = GameplayArt::AddSprite("VariantColorButton", row, "shade_normal");
        LayoutKit::PlaceFromTop(*face->GetRectTransform(), kShadeLeft + kShadeStep * static_cast<float>(i), 0.0f,
                                kShadeSize, kShadeSize);
        face->SetAlphaHitTestMinimumThreshold(0.1f);
        // The texture of an overlay group stays inside the dot.
        face->GetGameObject()->AddComponent<Mask>();
        auto* gradient = face->GetGameObject()->AddComponent<UIGradient>();
        gradient->SetAngle(-90.0f);
        gradient->SetEnabled(false);
        // The texture stays on the inner dot (radius 42 of the face's 60): the picked shade's
        // ring round it is the mark of the choice and is never covered.
        Image* clip = GameplayArt::AddSprite("OverlayClip", face->GetGameObject(), "circle");
        LayoutKit::Stretch(*clip->GetRectTransform(), kShadeSize * 18.0f / 120.0f);
        clip->SetRaycastTarget(false);
        clip->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
        Image* overlay = AddOverlay(clip->GetGameObject());
        face->GetGameObject()->AddComponent<Button>();
        auto* button = face->GetGameObject()->AddComponent<VariantColorButton>();
        button->SetSprites(GameplayArt::Get("shade_selected"), GameplayArt::Get("shade_normal"));
        button->SetParts(gradient, overlay);
        manager->ColorButtons.emplace_back(button);
    }
    return manager;
}

SelectedColorImage* PaletteLayout::BuildSwatch(GameObject* screen) {
    Image* ring = GameplayArt::AddSprite("SwatchRing", screen, "circle", LayoutKit::Rgb(255, 236, 244));
    LayoutKit::PlaceFromTop(*ring->GetRectTransform(), 40.0f, kSliderRowTop - 40.0f, 150.0f, 150.0f);
    ring->SetRaycastTarget(false);
    Image* swatch = GameplayArt::AddSprite("CurrentColor", ring->GetGameObject(), "circle");
    swatch->GetRectTransform()->SetSizeDelta({124.0f, 124.0f});
    swatch->SetRaycastTarget(false);
    swatch->GetGameObject()->AddComponent<Mask>();
    auto* gradient = swatch->GetGameObject()->AddComponent<UIGradient>();
    gradient->SetAngle(-90.0f);
    gradient->SetEnabled(false);
    Image* overlay = AddOverlay(swatch->GetGameObject());
    // The rim over the disc's edge, in the ring's colour: a texture is clipped to the disc and
    // runs under the rim, so no motif ends at a bare edge.
    Image* edge = GameplayArt::AddSprite("SwatchEdge", ring->GetGameObject(), "swatch_edge", LayoutKit::Rgb(255, 236, 244));
    edge->GetRectTransform()->SetSizeDelta({124.0f, 124.0f});
    edge->SetRaycastTarget(false);
    auto* selected = swatch->GetGameObject()->AddComponent<SelectedColorImage>();
    selected->SetParts(swatch, overlay, gradient);
    return selected;
}

ColorSlider* PaletteLayout::BuildSlider(GameObject* screen) {
    constexpr float kWidth = 780.0f, kHeight = 48.0f;
    // The slider's own rectangle is the track; a taller transparent pad makes it easy to grab.
    Image* pad = LayoutKit::AddImage("ColorSlider", screen, Color::Clear());
    LayoutKit::PlaceFromTop(*pad->GetRectTransform(), 240.0f, kSliderRowTop - 6.0f, kWidth, kHeight + 60.0f);
    GameObject* slider = pad->GetGameObject();

    // One track shape clips the two halves, which meet edge to edge at the middle: the track
    // reads as one bar, rounded at its two ends only, wherever the handle is.
    Image* track = GameplayArt::AddSprite("Track", slider, "slider_track");
    RectTransform* trackRect = track->GetRectTransform();
    trackRect->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    trackRect->SetOffsetMin({0.0f, -kHeight / 2.0f});
    trackRect->SetOffsetMax({0.0f, kHeight / 2.0f});
    track->SetRaycastTarget(false);
    track->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    const char* halves[] = {"LeftPart", "RightPart"};
    UIGradient* gradients[2] = {};
    for (int i = 0; i < 2; ++i) {
        Image* half = LayoutKit::AddImage(halves[i], track->GetGameObject(), Color::White());
        RectTransform* rect = half->GetRectTransform();
        rect->SetAnchors({0.5f * static_cast<float>(i), 0.0f}, {0.5f * static_cast<float>(i + 1), 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
        half->SetRaycastTarget(false);
        gradients[i] = half->GetGameObject()->AddComponent<UIGradient>();
    }
    gradients[0]->SetColor1(Color::Black());
    gradients[1]->SetColor2(Color::White());

    Image* ring = GameplayArt::AddSprite("Handle", slider, "slider_ring");
    RectTransform* handle = ring->GetRectTransform();
    handle->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    handle->SetSizeDelta({84.0f, 84.0f});
    ring->SetRaycastTarget(false);
    Image* face = GameplayArt::AddSprite("Face", ring->GetGameObject(), "slider_handle");
    face->GetRectTransform()->SetSizeDelta({64.0f, 64.0f});
    face->SetRaycastTarget(false);

    auto* colorSlider = slider->AddComponent<ColorSlider>();
    colorSlider->SetHandler(handle, face);
    colorSlider->SetParts(gradients[0], gradients[1]);
    return colorSlider;
}

}  // namespace hueleaf
