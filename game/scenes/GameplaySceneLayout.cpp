#include "game/scenes/GameplaySceneLayout.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/OrientationSwitch.h"
#include "engine/ui/PinchZoomView.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "game/base/UIManager.h"
#include "game/lobby/CompleteView.h"
#include "game/lobby/MessageView.h"
#include "game/painting/ColorSlider.h"
#include "game/painting/ControlsHint.h"
#include "game/painting/DeleteAskView.h"
#include "game/painting/GameplayController.h"
#include "game/painting/GameplayKeys.h"
#include "game/painting/GameplayTutorial.h"
#include "game/painting/InteractableTint.h"
#include "game/painting/PaintFx.h"
#include "game/painting/PictureTapAssist.h"
#include "game/painting/PictureZoomController.h"
#include "game/painting/TutorialManager.h"
#include "game/painting/VariantColorButtonManager.h"
#include "game/scenes/GameplayArt.h"
#include "game/scenes/GameplayPopupsLayout.h"
#include "game/scenes/LobbyScreensLayout.h"
#include "game/scenes/LayoutKit.h"
#include "game/scenes/OrientedPlaces.h"
#include "game/scenes/PaletteLayout.h"
#include "game/scenes/ProgressHintLayout.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {

void PlaceButton(Button* button, float x) {
    LayoutKit::PlaceFromTop(*button->GetRectTransform(), x, GameplaySceneLayout::kTopBarTop, GameplaySceneLayout::kButtonSize,
                            GameplaySceneLayout::kButtonSize);
}

// A hand bobs gently from where it is placed.
void Bob(RectTransform* hand) {
    Tweens::DOAnchorPos(hand, hand->AnchoredPosition() + Vector2{0.0f, -26.0f}, 0.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

// A hand that points with its fingertip (at the top of the art) at a spot, bobbing gently.
GameObject* AddHand(const char* name, GameObject* parent, float tipX, float tipY) {
    constexpr float kTipX = 62.0f, kTipY = 10.0f;
    Image* hand = GameplayArt::AddSprite(name, parent, "hand");
    hand->SetRaycastTarget(false);
    RectTransform* rect = hand->GetRectTransform();
    LayoutKit::PlaceFromTop(*rect, tipX - kTipX, tipY - kTipY, 160.0f, 180.0f);
    Bob(rect);
    hand->GetGameObject()->SetActive(false);
    return hand->GetGameObject();
}

// The controls, once (a touch screen's where fingers come first), in the free band between the palette and the banner's strip
// (which starts 160 units above the bottom), right of the swatch. The eraser notice shares the
// band: while it is up the hint waits, hidden. Until it is tapped away it covers the progress bar
// and the hint button that share the band too (built before it).
void AddControlsHint(GameObject* screen, Image* eraseNotice) {
    Image* pill = GameplayArt::AddSprite("ControlsHint", screen, "hint_panel", GameplayArt::Ink());
    pill->GetGameObject()->AddComponent<CanvasGroup>();
    LayoutKit::PlaceFromTop(*pill->GetRectTransform(), 212.0f, 1650.0f, 862.0f, 106.0f);
    const bool touch = Services::Current().DeviceInfo().TouchFirst();
    Text* first = GameplayArt::AddLabel("FirstLine", pill->GetGameObject(),
                                        touch ? ControlsHint::kTouchFirstLine : ControlsHint::kFirstLine, 32, Color::White());
    // One line each, however the glyphs round: the pill is sized for the longer one.
    first->SetWrap(false);
    LayoutKit::PlaceFromTop(*first->GetRectTransform(), 12.0f, 6.0f, 838.0f, 46.0f);
    Text* second = GameplayArt::AddLabel("SecondLine", pill->GetGameObject(),
                                         touch ? ControlsHint::kTouchSecondLine : ControlsHint::kSecondLine, 32,
                                         Color::White());
    second->SetWrap(false);
    LayoutKit::PlaceFromTop(*second->GetRectTransform(), 12.0f, 54.0f, 838.0f, 46.0f);
    auto* hint = pill->GetGameObject()->AddComponent<ControlsHint>();
    hint->SetWaitsFor(eraseNotice->GetGameObject());
    pill->GetGameObject()->AddComponent<Button>()->onClick.AddListener([hint = Ref<ControlsHint>(hint)] {
        if (hint) hint->Dismiss();
    });
}

}  // namespace

GameplayController* GameplaySceneLayout::Build() {
    GameObject* screen = LayoutKit::CanvasRoot("GameplayController", 0);
    // Over the whole window: no bands of the clear colour where the layout leaves room.
    Image* backdrop = GameplayArt::AddSprite("Background", screen, "background");
    backdrop->GetGameObject()->AddComponent<ScreenFill>()->SetKeepsAspect(true);

    const TopBar bar = BuildTopBar(screen);
    RectTransform* container = BuildPictureArea(screen);
    UIParticle* sparkles = nullptr;
    Image* notice = BuildEraseNotice(screen, bar.Erase, sparkles);
    const PaletteLayout::Parts palette = PaletteLayout::Build(screen);
    GameplayTutorial* tutorial = BuildTutorialHands(screen);
    PaintFx* praise = BuildPaintFx(screen);

    auto* colouring = screen->AddComponent<GameplayController>();
    GameplayController::Layout layout;
    layout.BackButton = bar.Back;
    layout.UndoButton = bar.Undo;
    layout.RedoButton = bar.Redo;
    layout.EraseButton = bar.Erase;
    layout.ResetButton = bar.Reset;
    layout.SaveButton = bar.Save;
    layout.EraseModePopup = notice;
    layout.EraseModeFx = sparkles;
    layout.PictureContainerPanel = container;
    layout.BaseColorButtons = palette.Groups;
    layout.VariantColorButtons = palette.Shades;
    layout.CurrentColorImage = palette.Swatch;
    layout.Slider = palette.Slider;
    layout.Tutorial = tutorial;
    layout.ShowCompletion = [](const Picture& picture) {
        if (auto* complete = UIManager::Instance()->GetView<CompleteView>())
            GameplayPopupsLayout::ShowCompletion(*complete, picture);
    };
    colouring->SetLayout(layout);
    // Praise follows every tap that painted.
    Ref<PaintFx> fx = praise;
    colouring->LayerPainted.AddListener([fx](int) {
        if (fx) fx->ShowText();
    });
    // A shade made on the slider is none of the row's shades: the row's ring lets go.
    Ref<VariantColorButtonManager> shades = palette.Shades;
    palette.Slider->ValueChanged.AddListener([shades](float) {
        if (shades) shades->UpdateStateVariantColors(nullptr);
    });
    // The hint's notice and the completion screen's exports tell the player here, as the lobby's do.
    MessageView* message = LobbyScreensLayout::BuildMessage();
    ProgressHintLayout::Build(screen, colouring, praise, message);
    AddControlsHint(screen, notice);
    // Over the palette's paper, which is built after it.
    notice->GetGameObject()->SetSiblingIndex(static_cast<int>(screen->Children().size()) - 1);
    FollowOrientation(screen);
    screen->AddComponent<GameplayKeys>()->SetScreen(colouring);
    // A tap on the picture area that misses every region goes to the nearest one close by.
    screen->FindChild("PictureScrollView")->AddComponent<PictureTapAssist>()->SetScreen(colouring);
    Ref<GameplayController> backTarget = colouring;
    colouring->SetBackAction([backTarget] {
        if (backTarget) backTarget->OnBackShortcut();
    });

    CompleteView* complete = GameplayPopupsLayout::BuildCompleteView();
    message->AddAnsweredNotice(complete->GetGameObject()->FindChild("ScreenShootNotiPopup"));
    DeleteAskView* ask = GameplayPopupsLayout::BuildDeleteAskView();

    // Made last, so that its first frame (which opens the colouring screen) comes after the
    // slider has measured itself: the first shade, not the slider's own default, is what shows.
    UIManager* screens = UIManager::AddTo(*GameObject::Create("UIManager"));
    screens->SetViews({Ref<UIView>(colouring), Ref<UIView>(complete), Ref<UIView>(ask), Ref<UIView>(message)});
    screens->SetShowOnStartViews({Ref<UIView>(colouring)});
    return colouring;
}

OrientedPlaces GameplaySceneLayout::LandscapePlaces(GameObject& screen) {
    // The screen's own children by band: the picture's, the top bar's and the palette's (with
    // what sits under the palette) move together. A child named nowhere here stays put.
    const std::map<std::string, Vector2> shifts{
        {"PictureCard", kLandscapePictureShift},   {"PictureScrollView", kLandscapePictureShift},
        {"TopBar", kLandscapeTopBarShift},         {"ZoomButton", kLandscapeTopBarShift},
        {"ShadeRow", kLandscapePaletteShift},
        {"SwatchRing", kLandscapePaletteShift},    {"ColorSlider", kLandscapePaletteShift},
        {"EraseModePopup", kLandscapeNoticeShift},  {"ControlsHint", kLandscapeNoticeShift},
        {"ProgressLabel", kLandscapePaletteShift},  {"ProgressBar", kLandscapePaletteShift},
        {"HintButton", kLandscapePaletteShift},
    };
    OrientedPlaces places;
    for (const auto& child : screen.Children()) {
        const auto shift = shifts.find(child->GetName());
        if (shift != shifts.end()) places.Shift(child->GetRectTransform(), shift->second);
    }
    // The palette's paper runs down the right-hand column, a margin short of the window's edge and
    // of the banner's strip; the colour groups scroll inside it.
    const float trayTop = PaletteLayout::kTrayTop + kLandscapePaletteShift.y;
    const float trayWidth = Screen::kReferenceWidth - kLandscapeMargin;
    places.Place(screen.FindChild("PaletteTray")->GetRectTransform(), kLandscapePaletteShift.x, trayTop, trayWidth,
                 Screen::kLandscapeHeight - trayTop - LayoutKit::kBannerStrip - kLandscapeMargin);
    places.Place(screen.FindChild("ColorGroupRow")->GetRectTransform(), kLandscapePaletteShift.x,
                 PaletteLayout::kGroupRowTop + kLandscapePaletteShift.y, trayWidth, PaletteLayout::kGroupRowHeight);
    // The tutorial's hands point at what they pointed at in portrait.
    GameObject* hands = screen.FindChild("TutorialManager");
    places.Shift(hands->FindChild("ClickColorTutorialHand")->GetRectTransform(), kLandscapePaletteShift);
    places.Shift(hands->FindChild("ClickBaseColorTutorialHand")->GetRectTransform(), kLandscapePaletteShift);
    places.Shift(hands->FindChild("ClickLayerTutorialHand")->GetRectTransform(), kLandscapePictureShift);
    return places;
}

void GameplaySceneLayout::FollowOrientation(GameObject* screen) {
    // Measured in portrait, before the canvas may turn.
    auto places = std::make_shared<const OrientedPlaces>(LandscapePlaces(*screen));
    screen->GetComponent<Canvas>()->SetFollowsOrientation(true);
    std::vector<Ref<RectTransform>> hands;
    for (const auto& hand : screen->FindChild("TutorialManager")->Children()) hands.emplace_back(hand->GetRectTransform());
    screen->AddComponent<OrientationSwitch>()->SetArrange([places, hands](bool landscape) {
        // A bobbing hand starts bobbing again from its new place.
        for (const Ref<RectTransform>& hand : hands)
            if (hand) Tweens::Kill(hand.Get());
        places->Apply(landscape);
        for (const Ref<RectTransform>& hand : hands)
            if (hand) Bob(hand.Get());
    });
}

GameplaySceneLayout::TopBar GameplaySceneLayout::BuildTopBar(GameObject* screen) {
    GameObject* bar = GameObject::Create("TopBar", screen);
    LayoutKit::Stretch(*bar->GetRectTransform());
    TopBar buttons;
    buttons.Back = GameplayArt::AddRoundButton("BackButton", bar, "back", GameplayArt::Rose(), kButtonSize);
    PlaceButton(buttons.Back, 40.0f);
    // Undo and redo side by side, on the same 150-unit step as the buttons after them.
    buttons.Undo = GameplayArt::AddRoundButton("UndoButton", bar, "undo", GameplayArt::Sky(), kButtonSize);
    PlaceButton(buttons.Undo, 180.0f);
    buttons.Redo = GameplayArt::AddRoundButton("RedoButton", bar, "redo", GameplayArt::Sky(), kButtonSize);
    PlaceButton(buttons.Redo, 330.0f);
    buttons.Erase = GameplayArt::AddRoundButton("EraseButton", bar, "erase", GameplayArt::Plum(), kButtonSize);
    PlaceButton(buttons.Erase, 480.0f);
    buttons.Reset = GameplayArt::AddRoundButton("ResetButton", bar, "reset", GameplayArt::Sun(), kButtonSize);
    PlaceButton(buttons.Reset, 630.0f);
    buttons.Save = GameplayArt::AddRoundButton("SaveButton", bar, "save", GameplayArt::Mint(), kButtonSize);
    PlaceButton(buttons.Save, 1080.0f - 40.0f - kButtonSize);
    // Undo, redo and save are off until there is something to undo, redo or save.
    buttons.Undo->GetGameObject()->AddComponent<InteractableTint>();
    buttons.Redo->GetGameObject()->AddComponent<InteractableTint>();
    buttons.Save->GetGameObject()->AddComponent<InteractableTint>();
    return buttons;
}

RectTransform* GameplaySceneLayout::BuildPictureArea(GameObject* screen) {
    const float left = (1080.0f - kCardSize) * 0.5f;
    Image* card = GameplayArt::AddSprite("PictureCard", screen, "card");
    LayoutKit::PlaceFromTop(*card->GetRectTransform(), left, kCardTop, kCardSize, kCardSize);
    card->SetRaycastTarget(false);

    // The view takes pinches, Ctrl + wheel and drags; taps that stay put reach the layers.
    const float viewSize = kCardSize - 2.0f * kViewportInset;
    Image* viewport = LayoutKit::AddImage("PictureScrollView", screen, Color::Clear());
    LayoutKit::PlaceFromTop(*viewport->GetRectTransform(), left + kViewportInset, kCardTop + kViewportInset - 6.0f, viewSize,
                            viewSize);
    auto* zoomView = viewport->GetGameObject()->AddComponent<PinchZoomView>();
    zoomView->SetMovement(ScrollRect::MovementType::Clamped);
    zoomView->SetMaxScale(4.0f);
    GameObject* content = GameObject::Create("PictureContent", viewport->GetGameObject());
    LayoutKit::Stretch(*content->GetRectTransform());
    zoomView->SetContent(content->GetRectTransform());
    GameObject* container = GameObject::Create("PictureContainer", content);
    LayoutKit::Stretch(*container->GetRectTransform(), 8.0f);

    Button* zoom = GameplayArt::AddRoundButton("ZoomButton", screen, "zoom_in", GameplayArt::Plum(), 110.0f);
    // In the top bar's gap between reset and save, not over the art's corner.
    LayoutKit::PlaceFromTop(*zoom->GetRectTransform(), 780.0f, kTopBarTop + (kButtonSize - 110.0f) / 2.0f, 110.0f, 110.0f);
    auto* zoomer = zoom->GetGameObject()->AddComponent<PictureZoomController>();
    zoomer->SetZoomButton(zoom, zoom->GetGameObject()->FindChild("Icon")->GetComponent<Image>());
    zoomer->SetPinchZoomScrollRect(zoomView);
    zoomer->SetSprites(GameplayArt::Get("zoom_in"), GameplayArt::Get("zoom_out"));
    return container->GetRectTransform();
}

Image* GameplaySceneLayout::BuildEraseNotice(GameObject* screen, Button* eraseButton, UIParticle*& sparkles) {
    // Below the palette, off the art, over the whole progress row (the count comes back when the
    // eraser goes off) and clear of the hint button; the sparkles play round the eraser button
    // itself, so the button shows that it is on and nothing crosses the notice's text.
    Image* notice = GameplayArt::AddSprite("EraseModePopup", screen, "notice", GameplayArt::Plum());
    LayoutKit::PlaceFromTop(*notice->GetRectTransform(), 20.0f, 1670.0f, 895.0f, 86.0f);
    notice->SetRaycastTarget(false);
    Text* text = GameplayArt::AddLabel("Text", notice->GetGameObject(), "Eraser on: tap to clear", 40, Color::White());
    LayoutKit::Stretch(*text->GetRectTransform());

    GameObject* fx = GameObject::Create("EraseModeFx", eraseButton->GetGameObject());
    LayoutKit::Stretch(*fx->GetRectTransform(), -30.0f);
    sparkles = fx->AddComponent<UIParticle>();
    ParticleSettings settings;
    settings.EmissionRate = 14.0f;
    settings.MaxParticles = 40;
    settings.Lifetime = 1.1f;
    settings.SpeedMin = 30.0f;
    settings.SpeedMax = 90.0f;
    settings.EmitterSize = {150.0f, 150.0f};
    settings.StartSize = 34.0f;
    settings.EndSize = 6.0f;
    settings.StartColor = LayoutKit::Rgb(255, 214, 240);
    settings.EndColor = LayoutKit::Rgb(255, 255, 255, 0);
    settings.Texture = GameplayArt::Get("sparkle");
    sparkles->SetSettings(settings);
    notice->GetGameObject()->SetActive(false);
    return notice;
}

GameplayTutorial* GameplaySceneLayout::BuildTutorialHands(GameObject* screen) {
    GameObject* hands = GameObject::Create("TutorialManager", screen);
    LayoutKit::Stretch(*hands->GetRectTransform());
    hands->AddComponent<TutorialManager>();
    // The first shade button, the middle of the picture, and the second colour group.
    const float shadeX = PaletteLayout::kShadeLeft + PaletteLayout::kShadeSize * 0.5f;
    const float shadeY = PaletteLayout::kShadeRowTop + PaletteLayout::kShadeSize * 0.7f;
    GameObject* shadeHand = AddHand("ClickColorTutorialHand", hands, shadeX, shadeY);
    GameObject* layerHand = AddHand("ClickLayerTutorialHand", hands, 540.0f, kCardTop + kCardSize * 0.5f);
    const float groupX = PaletteLayout::kGroupPadding + PaletteLayout::kGroupWidth * 1.5f + PaletteLayout::kGroupSpacing;
    GameObject* groupHand = AddHand("ClickBaseColorTutorialHand", hands, groupX, PaletteLayout::kGroupRowTop + 80.0f);
    auto* tutorial = hands->AddComponent<GameplayTutorial>();
    tutorial->SetHands(shadeHand, layerHand, groupHand);
    return tutorial;
}

PaintFx* GameplaySceneLayout::BuildPaintFx(GameObject* screen) {
    GameObject* holder = GameObject::Create("PaintFx", screen);
    LayoutKit::Stretch(*holder->GetRectTransform());
    std::vector<Ref<Image>> texts, emojis;
    for (const char* word : {"praise_great", "praise_wow", "praise_lovely", "praise_super"}) {
        Image* text = GameplayArt::AddSprite(word, holder, word);
        text->GetRectTransform()->SetSizeDelta({420.0f, 150.0f});
        text->SetRaycastTarget(false);
        text->GetGameObject()->SetActive(false);
        texts.emplace_back(text);
    }
    for (const char* face : {"emoji_star", "emoji_heart", "emoji_smile", "emoji_rainbow"}) {
        Image* emoji = GameplayArt::AddSprite(face, holder, face);
        emoji->GetRectTransform()->SetSizeDelta({140.0f, 130.0f});
        emoji->SetPreserveAspect(true);
        emoji->SetRaycastTarget(false);
        emoji->GetGameObject()->SetActive(false);
        emojis.emplace_back(emoji);
    }
    auto* fx = holder->AddComponent<PaintFx>();
    fx->SetImages(std::move(texts), std::move(emojis));
    return fx;
}

}  // namespace hueleaf
