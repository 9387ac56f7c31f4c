/*
 * Builds two canvases that lie over the colouring screen, the completion screen and the question
 * before clearing, and picks the completion title. Each builder makes and places its widgets
 * first, then adds the view component and hands it those widgets. The picture arrives later:
 * ShowCompletion finds the title label by its object name, gives it the wording from
 * CompletionTitle and then shows the view. The question has the higher sorting order, 20 against
 * 10.
 */
#include "game/scenes/GameplayPopupsLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/Text.h"
#include "game/ads/CompletedScreenLoader.h"
#include "game/lobby/CompleteView.h"
#include "game/lobby/ItemNativeAds.h"
#include "game/lobby/MessageView.h"
#include "game/lobby/FullSizeExporter.h"
#include "game/lobby/ScreenShooter.h"
#include "game/painting/DeleteAskView.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"
#include "game/scenes/GameplayArt.h"
#include "game/scenes/LayoutKit.h"
#include "game/scenes/LobbyLayoutKit.h"
#include "game/scenes/LobbyScreensLayout.h"
#include "game/scenes/PictureSelectLayout.h"
#include "platform/sdl/FrameBufferCapture.h"

namespace hueleaf {

namespace {

// Card, picture and save notice are all placed from these two values: the card spans 270 to 1190
// from the top, the picture's container 300 to 1120, and the notice 1130 to 1210, just above the
// buttons at 1220.
constexpr float kPictureTop = 300.0f;
constexpr float kPictureSize = 860.0f;

Text* AddTextAt(GameObject* parent, const char* name, const std::string& text, int size, const Color& color, float top,
                float height) {
    Text* label = GameplayArt::AddLabel(name, parent, text, size, color);
    LayoutKit::CentreFromTop(*label->GetRectTransform(), top, 1000.0f, height);
    return label;
}

}  // namespace

CompleteView* GameplayPopupsLayout::BuildCompleteView() {
    GameObject* root = LayoutKit::CanvasRoot("CompleteView", kCompleteOrder);
    Image* backdrop = GameplayArt::AddSprite("Background", root, "background");
    backdrop->GetGameObject()->AddComponent<ScreenFill>()->SetKeepsAspect(true);
    // ShowCompletion looks this label up by the name "Title"; the text given here stands only
    // until then.
    AddTextAt(root, "Title", "Well done!", 96, LayoutKit::Legible(GameplayArt::Rose()), 150.0f, 130.0f);

    Image* card = GameplayArt::AddSprite("PictureCard", root, "card");
    LayoutKit::CentreFromTop(*card->GetRectTransform(), kPictureTop - 30.0f, kPictureSize + 60.0f, kPictureSize + 60.0f);
    card->SetRaycastTarget(false);
    GameObject* container = GameObject::Create("PictureContainer", root);
    // Pivoted at its centre: the copy is placed at the container's origin.
    RectTransform* room = container->GetRectTransform();
    LayoutKit::CentreFromTop(*room, kPictureTop, kPictureSize - 40.0f, kPictureSize - 40.0f);
    room->SetPivot({0.5f, 0.5f});
    // With the pivot at the centre, the anchored position means the centre, so it is set again:
    // -(300 + 820 / 2) = -710 keeps the top edge at 300.
    room->SetAnchoredPosition({0.0f, -(kPictureTop + (kPictureSize - 40.0f) / 2.0f)});
    // The export reads the picture's own rectangle (no card around it), pivoted at its centre.
    auto* shooter = container->AddComponent<ScreenShooter>();
    shooter->SetRect(room);
    // The pixels come from the rendered frame, so anything drawn over the container would end up
    // in the saved picture.
    shooter->SetCapture(FrameBufferCapture::OfRenderedFrame());

    Button* close = GameplayArt::AddRoundButton("CloseButton", root, "close", GameplayArt::Rose(), 110.0f);
    LayoutKit::PlaceFromTop(*close->GetRectTransform(), 40.0f, 40.0f, 110.0f, 110.0f);
    Button* remove = GameplayArt::AddRoundButton("DeleteButton", root, "trash", GameplayArt::Sun(), 130.0f);
    LayoutKit::PlaceFromTop(*remove->GetRectTransform(), 160.0f, 1220.0f, 130.0f, 130.0f);
    Button* exportButton = GameplayArt::AddRoundButton("SaveButton", root, "download", GameplayArt::Sky(), 130.0f);
    LayoutKit::PlaceFromTop(*exportButton->GetRectTransform(), 790.0f, 1220.0f, 130.0f, 130.0f);
    // Under the row: my works, and the picture alone saved at full size.
    Button* gallery = GameplayArt::AddPillButton("GalleryButton", root, "My works", GameplayArt::Plum());
    LayoutKit::PlaceFromTop(*gallery->GetRectTransform(), 90.0f, 1380.0f, 400.0f, 110.0f);
    Button* fullSize = GameplayArt::AddPillButton("FullSizeButton", root, "Save in full size", GameplayArt::Sky(), 46);
    // The two pills span 90 to 490 and 520 to 990, which leaves 90 units free on either side of
    // the 1080-wide layout.
    LayoutKit::PlaceFromTop(*fullSize->GetRectTransform(), 520.0f, 1380.0f, 470.0f, 110.0f);
    Button* resume = GameplayArt::AddPillButton("ContinueButton", root, "Keep colouring", GameplayArt::Mint());
    // Centred at 450 wide it spans 315 to 765, between delete, which ends at 290, and save, which
    // starts at 790.
    LayoutKit::CentreFromTop(*resume->GetRectTransform(), 1220.0f, 450.0f, 130.0f);

    // Below the picture, on the card's lower edge: never inside the rectangle the export reads.
    Image* notice = GameplayArt::AddSprite("ScreenShootNotiPopup", root, "notice", GameplayArt::Ink());
    LayoutKit::CentreFromTop(*notice->GetRectTransform(), kPictureTop + kPictureSize - 30.0f, 640.0f, 80.0f);
    Text* noticeText = GameplayArt::AddLabel("Text", notice->GetGameObject(), "Saving to your album...", 40, Color::White());
    LayoutKit::Stretch(*noticeText->GetRectTransform());
    // Hidden until an export needs it. The scene layout also finds this object by its name to
    // connect it with the message toast, so a rename has to be made there too.
    notice->GetGameObject()->SetActive(false);

    // The same wide card as the preview's: icon, texts and call to action in a row.
    ItemNativeAds* ad = PictureSelectLayout::BuildAdCard(root, 1000.0f, 220.0f);
    LayoutKit::CentreFromTop(*ad->GetRectTransform(), 1530.0f, 1000.0f, 220.0f);
    ad->GetGameObject()->SetName("ItemNativeAds");
    ad->GetGameObject()->SetActive(false);
    // The loader gets an object of its own outside this canvas, so hiding the card or the screen
    // does not switch it off as well.
    GameObject::Create("CompletedScreenLoader")->AddComponent<CompletedScreenLoader>()->SetItemNativeAds(ad);

    auto* view = root->AddComponent<CompleteView>();
    // The view learns of its widgets from this struct: a button created above but not entered here
    // would be drawn without the view knowing it.
    CompleteView::Layout layout;
    layout.PictureContainer = container->GetRectTransform();
    layout.CloseButton = close;
    layout.DeleteButton = remove;
    layout.SaveButton = exportButton;
    layout.GalleryButton = gallery;
    layout.ContinueButton = resume;
    layout.Shooter = shooter;
    layout.ScreenShootNotiPopup = notice;
    layout.NativeAds = ad;
    layout.FullSizeButton = fullSize;
    layout.FullSize = root->AddComponent<FullSizeExporter>();
    view->SetLayout(layout);
    // Back stands for "Keep colouring", not for the close button.
    LayoutKit::BackPresses(*view, resume);
    return view;
}

std::string GameplayPopupsLayout::CompletionTitle(const Picture& picture) {
    const std::vector<PictureLayer*> layers = picture.Layers();
    // A layer counts as painted when its colour is not white or its type is not Normal. White with
    // a special type therefore counts, while plain white is the same as untouched.
    const auto painted = std::count_if(layers.begin(), layers.end(), [](const PictureLayer* layer) {
        return layer->CurrentColor() != Color::White() || layer->CurrentType() != ColorType::Normal;
    });
    // A picture without layers counts as complete, which also avoids dividing zero by zero. The
    // casts keep the fraction: 7 of 10 layers give 0.7, not 0.
    const double share = layers.empty() ? 1.0 : static_cast<double>(painted) / static_cast<double>(layers.size());
    // The highest limit is tested first and each limit is included: 9 of 10 gives "Well done!", 5
    // of 10 "Looking lovely!", 4 of 10 "Nice start!".
    if (share >= 0.9) return "Well done!";
    if (share >= 0.5) return "Looking lovely!";
    return "Nice start!";
}

void GameplayPopupsLayout::ShowCompletion(CompleteView& view, const Picture& picture) {
    // The title is set before the view is shown, so an earlier picture's praise never appears over
    // this one. If the label is not found, the screen still opens.
    if (GameObject* title = view.GetGameObject()->FindChild("Title"))
        if (auto* text = title->GetComponent<Text>()) text->SetText(CompletionTitle(picture));
    view.Show(picture);
}

DeleteAskView* GameplayPopupsLayout::BuildDeleteAskView() {
    GameObject* root = LayoutKit::CanvasRoot("DeleteAskView", kDeleteAskOrder);
    // The lobby's question dialog, so both scenes ask alike: panel with its header band, "keep"
    // on the left in calm blue (grey read as switched off), the clearing answer on the right.
    // The veil takes every tap: only the two answers are possible while the question is up.
    using K = LobbyLayoutKit;
    // The buttons are children of the canvas, not of the panel, so their tops add kPanelTop: 600 +
    // 470 = 1070, ending at 1200, 40 above the panel's lower edge at 1240. The title and message
    // are the panel's children and count from its top.
    constexpr float kPanelTop = 600.0f, kPanelHeight = 640.0f;
    K::Backdrop(root, "veil", LayoutKit::Rgb(60, 30, 50, 120));
    Image* panel = K::ArtImage("Panel", root, K::Art("panel"), Color::White());
    LayoutKit::CentreFromTop(*panel->GetRectTransform(), kPanelTop, 880.0f, kPanelHeight);
    Text* title = K::Label("Title", panel->GetGameObject(), "Start again?", 64, K::Ink(), true);
    K::PlaceInHeaderBand(*title->GetRectTransform(), kPanelHeight, 800.0f);
    Text* message = K::Label("Message", panel->GetGameObject(), "The colours will be cleared.", 46, K::Ink());
    LayoutKit::CentreFromTop(*message->GetRectTransform(), 230.0f, 800.0f, 80.0f);
    Button* yes = K::PillButton("YesButton", root, "Clear", K::Rose());
    LayoutKit::PlaceFromTop(*yes->GetRectTransform(), 570.0f, kPanelTop + 470.0f, 340.0f, 130.0f);
    Button* no = K::PillButton("NoButton", root, "Keep", K::Sky());
    LayoutKit::PlaceFromTop(*no->GetRectTransform(), 170.0f, kPanelTop + 470.0f, 340.0f, 130.0f);
    auto* view = root->AddComponent<DeleteAskView>();
    // Both parameters are plain buttons, so swapping them would still compile and make "Keep"
    // clear the picture.
    view->SetButtons(yes, no);
    // Back answers "Keep", so leaving the question that way costs no colours.
    LayoutKit::BackPresses(*view, no);
    return view;
}

}  // namespace hueleaf
