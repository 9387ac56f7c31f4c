/*
 * Builds six lobby screens in code. Each builder makes a canvas root with a stacking order, fills
 * it with images, labels and buttons, adds the view component to that root and gives it the parts
 * it works with. The view goes on after its widgets exist, because its setters take pointers to
 * them. The orders decide what covers what: home 0, preview 20, first-open 25, toast 28, delete
 * question 40, network notice 70. Positions are reference units measured down from the top of the
 * parent, so a child of a panel or card is placed relative to that panel and not to the screen.
 */
#include "game/scenes/LobbyScreensLayout.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/CompletedScreenLoader.h"
#include "game/content/PictureConfigCollection.h"
#include "game/lobby/FirstOpenView.h"
#include "game/lobby/HomeView.h"
#include "game/lobby/ItemNativeAds.h"
#include "game/lobby/MessageView.h"
#include "game/lobby/NoInternetView.h"
#include "game/lobby/PictureUIItem.h"
#include "game/lobby/PreviewPictureView.h"
#include "game/lobby/FullSizeExporter.h"
#include "game/lobby/ScreenShooter.h"
#include "game/painting/DeleteAskView.h"
#include "game/scenes/LayoutKit.h"
#include "game/scenes/LobbyLayoutKit.h"
#include "game/scenes/PictureSelectLayout.h"
#include "platform/sdl/FrameBufferCapture.h"

namespace hueleaf {
namespace {

using K = LobbyLayoutKit;

// A big home entry: the card art with its label to the right of the icon.
Button* HomeCard(const std::string& name, GameObject* root, const std::string& art, const std::string& label, float top) {
    // The button goes on the card's own object, so the whole 820 x 320 face is the entry and not
    // just the label. The label starts 230 in, past the icon drawn in the art, and ends at 230 +
    // 560 = 790, which leaves 30 before the card's right edge. A change to the card's width has to
    // be carried over to these numbers by hand.
    Image* card = K::ArtImage(name, root, K::Art(art), Color::White());
    LayoutKit::CentreFromTop(*card->GetRectTransform(), top, 820.0f, 320.0f);
    Text* text = K::Label("Label", card->GetGameObject(), label, 84, Color::White(), true);
    LayoutKit::PlaceFromTop(*text->GetRectTransform(), 230.0f, 40.0f, 560.0f, 220.0f);
    return card->GetGameObject()->AddComponent<Button>();
}

// The panel is placed by its centre, with x fixed at 540, so a caller gives the middle height and
// the size. Children placed from the top count from the panel's upper edge: centre 960 with height
// 640 puts that edge at 960 - 320 = 640.
Image* DialogPanel(GameObject* root, float centreY, float width, float height) {
    Image* panel = K::ArtImage("Panel", root, K::Art("panel"), Color::White());
    K::PlaceCentred(*panel->GetRectTransform(), 540.0f, centreY, width, height);
    return panel;
}

}  // namespace

HomeView* LobbyScreensLayout::BuildHome() {
    GameObject* root = LayoutKit::CanvasRoot("HomeView", 0);
    K::Backdrop(root, "background", Color::White());
    Image* title = K::ArtImage("Title", root, SpriteStore::Current().Get("ui/title"), Color::White());
    LayoutKit::CentreFromTop(*title->GetRectTransform(), 260.0f, 900.0f, 300.0f);
    Text* hello = K::Label("Greeting", root, "What shall we colour today?", 56, K::Ink());
    LayoutKit::CentreFromTop(*hello->GetRectTransform(), 600.0f, 960.0f, 90.0f);
    Button* colouring = HomeCard("ColoringButton", root, "home_card_colour", "Colouring", 820.0f);
    // The first card covers 820 to 1140, so a top of 1200 leaves a gap of 60 between the two
    // entries.
    Button* works = HomeCard("MyWorkButton", root, "home_card_works", "My works", 1200.0f);

    auto* view = root->AddComponent<HomeView>();
    view->SetLayout(colouring, works);
    // The listener holds a Ref and tests it before the call, so a click that comes after the view
    // has gone does nothing. A captured raw pointer would dangle there.
    colouring->onClick.AddListener([view = Ref<HomeView>(view)] { if (view) view->OnColoringButtonClicked(); });
    works->onClick.AddListener([view = Ref<HomeView>(view)] { if (view) view->OnMyWorkButtonClicked(); });
    return view;
}

// Order 25 puts this screen over home (0) and the preview (20), but under the toast (28), so
// messages still show on top of it. The catalogue is taken by value and handed on to the view.
FirstOpenView* LobbyScreensLayout::BuildFirstOpen(std::shared_ptr<const PictureConfigCollection> catalogue) {
    GameObject* root = LayoutKit::CanvasRoot("FirstOpenView", 25);
    K::Backdrop(root, "background", Color::White());
    Text* heading = K::Label("Title", root, "Pick your first picture!", 84, K::Ink(), true);
    LayoutKit::CentreFromTop(*heading->GetRectTransform(), 240.0f, 1000.0f, 140.0f);
    Text* hint = K::Label("Hint", root, "Tap one to start colouring", 52, LayoutKit::Legible(K::Rose()));
    LayoutKit::CentreFromTop(*hint->GetRectTransform(), 390.0f, 1000.0f, 80.0f);

    // Three starter cells, two above and one below, scaled about their centres when they pulse.
    const float centres[3][2] = {{290.0f, 780.0f}, {790.0f, 780.0f}, {540.0f, 1290.0f}};
    // The cells are collected in the order of the centres table, so index 0 is the upper left one,
    // which is also the one the tutorial hand is placed on.
    std::vector<Ref<PictureUIItem>> cells;
    for (int i = 0; i < 3; ++i) {
        Image* card = K::ArtImage("StarterCell", root, K::Art("cell"), Color::White());
        // With a side of 440 the upper cells span 70 to 510 and 560 to 1000 across, and end at
        // 1000 down. The lower one runs from 1070 to 1510, which leaves 80 above the button at
        // 1590.
        K::PlaceCentred(*card->GetRectTransform(), centres[i][0], centres[i][1], 440.0f, 440.0f);
        GameObject* container = GameObject::Create("PictureContainer", card->GetGameObject());
        // The inset of 36 on each side leaves the picture a square of 440 - 72 = 368 inside the
        // card's frame.
        LayoutKit::Stretch(*container->GetRectTransform(), 36.0f);
        auto* button = card->GetGameObject()->AddComponent<Button>();
        auto* item = card->GetGameObject()->AddComponent<PictureUIItem>();
        item->SetLayout(button, container->GetRectTransform());
        cells.emplace_back(item);
    }
    Image* hand = K::ArtImage("TutorialHand", root, SpriteStore::Current().Get("ui/gameplay/hand"), Color::White());
    // The hand covers 330 to 490 across and 880 to 1060 down, so it lies over the lower right of
    // the first cell. It must not be a raycast target, or it would take the taps meant for the
    // cell under it.
    LayoutKit::PlaceFromTop(*hand->GetRectTransform(), 330.0f, 880.0f, 160.0f, 180.0f);
    hand->SetRaycastTarget(false);

    // Below the cells, always there: the rest of the lobby is never out of reach from here.
    Button* more = K::PillButton("MoreButton", root, "More to explore", K::Sky(), 56);
    LayoutKit::CentreFromTop(*more->GetRectTransform(), 1590.0f, 620.0f, 130.0f);

    auto* view = root->AddComponent<FirstOpenView>();
    // Both the catalogue and the cell list are moved into the layout, so neither may be used after
    // this call.
    view->SetLayout({.pictureConfigCollection = std::move(catalogue), .pictureUIItems = std::move(cells),
                     .tutorialHand = hand->GetGameObject()});
    more->onClick.AddListener([view = Ref<FirstOpenView>(view)] { if (view) view->OnMoreButtonClick(); });
    // The back action shares the button that leads on to the rest of the lobby, so both ways out
    // of this screen go through the same click listener.
    LayoutKit::BackPresses(*view, more);
    return view;
}

PreviewPictureView* LobbyScreensLayout::BuildPreview() {
    GameObject* root = LayoutKit::CanvasRoot("PreviewPictureView", 20);
    K::Backdrop(root, "background", Color::White());
    Button* close = K::IconButton("CloseButton", root, "icon_close", K::Mist());
    LayoutKit::PlaceFromTop(*close->GetRectTransform(), 50.0f, 70.0f, 110.0f, 110.0f);
    Button* gallery = K::IconButton("GalleryButton", root, "icon_grid", K::Sky());
    LayoutKit::PlaceFromTop(*gallery->GetRectTransform(), 920.0f, 70.0f, 110.0f, 110.0f);
    Text* heading = K::Label("Title", root, "My work", 72, K::Ink(), true);
    LayoutKit::CentreFromTop(*heading->GetRectTransform(), 80.0f, 600.0f, 100.0f);

    // The export reads the picture's own rectangle, not the card around it.
    Image* card = K::ArtImage("Card", root, K::Art("cell"), Color::White());
    K::PlaceCentred(*card->GetRectTransform(), 540.0f, 690.0f, 840.0f, 840.0f);
    GameObject* container = GameObject::Create("PictureContainer", card->GetGameObject());
    // The card is 840 wide, so an inset of 52 leaves a square of 840 - 104 = 736. This same
    // rectangle goes to the shooter as the area to capture and to the view as the place for the
    // picture; the two must stay the same object, or the export would no longer match what is
    // shown.
    LayoutKit::Stretch(*container->GetRectTransform(), 52.0f);
    container->GetRectTransform()->SetPivot({0.5f, 0.5f});
    auto* shooter = container->AddComponent<ScreenShooter>();
    shooter->SetRect(container->GetRectTransform());
    shooter->SetCapture(FrameBufferCapture::OfRenderedFrame());

    // Under the card, apart from the rectangle the export reads.
    Image* notice = K::ArtImage("SaveNotice", root, K::Art("tab"), LobbyLayoutKit::Rose());
    // The card is centred at 690 and ends at 690 + 420 = 1110, so the notice starts 20 below it.
    // Moving or enlarging the card means moving this too.
    LayoutKit::CentreFromTop(*notice->GetRectTransform(), 1130.0f, 560.0f, 80.0f);
    notice->SetRaycastTarget(false);
    Text* noticeText = K::Label("Label", notice->GetGameObject(), "Saving to your album...", 44, Color::White(), true);
    LayoutKit::Stretch(*noticeText->GetRectTransform());

    // Orange, as on the completion screen: grey read as a switched-off button.
    Button* remove = K::IconButton("DeleteButton", root, "icon_delete", LayoutKit::Rgb(255, 176, 64));
    LayoutKit::PlaceFromTop(*remove->GetRectTransform(), 90.0f, 1230.0f, 140.0f, 140.0f);
    // Between the two icons: the picture alone, saved at full size.
    Button* fullSize = K::PillButton("FullSizeButton", root, "Save in full size", K::Sky(), 46);
    // The row is spaced evenly: delete ends at 230, this pill runs from 275 to 805 and save starts
    // at 850, a gap of 45 on both sides. It is 10 lower in height than the icons and starts 5
    // further down, so the three share a middle line at 1300.
    LayoutKit::PlaceFromTop(*fullSize->GetRectTransform(), 275.0f, 1235.0f, 530.0f, 130.0f);
    Button* save = K::IconButton("SaveButton", root, "icon_export", K::Sky());
    LayoutKit::PlaceFromTop(*save->GetRectTransform(), 850.0f, 1230.0f, 140.0f, 140.0f);
    Button* resume = K::PillButton("ContinueButton", root, "Continue", K::Rose(), 64);
    LayoutKit::CentreFromTop(*resume->GetRectTransform(), 1395.0f, 640.0f, 130.0f);

    // Clear of the banner's strip (the bottom 160).
    ItemNativeAds* ad = PictureSelectLayout::BuildAdCard(root, 1000.0f, 200.0f);
    LayoutKit::CentreFromTop(*ad->GetRectTransform(), 1550.0f, 1000.0f, 200.0f);
    // The loader's object is created without a parent, so it does not sit under the preview's
    // root. It is given the same ad card that the view receives below.
    GameObject::Create("CompletedScreenLoader")->AddComponent<CompletedScreenLoader>()->SetItemNativeAds(ad);

    auto* view = root->AddComponent<PreviewPictureView>();
    // The full-size exporter is a second component on the root, added while this list is filled
    // in. The screen shooter sits on the picture container instead, since it reads that rectangle.
    view->SetLayout({.pictureContainer = container->GetRectTransform(),
                     .closeButton = close,
                     .deleteButton = remove,
                     .saveButton = save,
                     .galleryButton = gallery,
                     .continueButton = resume,
                     .screenShooter = shooter,
                     .screenShootNotiPopup = notice,
                     .nativeItem = ad,
                     .fullSizeButton = fullSize,
                     .fullSizeExporter = root->AddComponent<FullSizeExporter>()});
    LayoutKit::BackPresses(*view, close);
    return view;
}

DeleteAskView* LobbyScreensLayout::BuildDeleteAsk() {
    GameObject* root = LayoutKit::CanvasRoot("DeleteAskView", 40);
    K::Backdrop(root, "veil", LayoutKit::Rgb(60, 30, 50, 120));
    Image* panel = DialogPanel(root, 960.0f, 880.0f, 640.0f);
    Text* question = K::Label("Question", panel->GetGameObject(), "Delete this work?", 64, K::Ink(), true);
    // The height passed here is the panel's own 640, so it has to change together with the one
    // given to DialogPanel.
    K::PlaceInHeaderBand(*question->GetRectTransform(), 640.0f, 800.0f);
    Text* detail = K::Label("Detail", panel->GetGameObject(), "It cannot be brought back.", 46, K::Ink());
    LayoutKit::CentreFromTop(*detail->GetRectTransform(), 230.0f, 800.0f, 80.0f);
    Button* yes = K::PillButton("YesButton", panel->GetGameObject(), "Delete", K::Rose());
    LayoutKit::PlaceFromTop(*yes->GetRectTransform(), 470.0f, 420.0f, 340.0f, 130.0f);
    Button* no = K::PillButton("NoButton", panel->GetGameObject(), "Keep", K::Sky());
    // Across the 880 wide panel, Keep covers 70 to 410 and Delete 470 to 810, which gives equal
    // margins of 70 and a gap of 60.
    LayoutKit::PlaceFromTop(*no->GetRectTransform(), 70.0f, 420.0f, 340.0f, 130.0f);
    auto* view = root->AddComponent<DeleteAskView>();
    view->SetButtons(yes, no);
    view->SetQuestion(question, detail);
    // Back is tied to Keep, so leaving the question that way does not count as agreeing to the
    // deletion.
    LayoutKit::BackPresses(*view, no);
    return view;
}

MessageView* LobbyScreensLayout::BuildMessage() {
    // Under the dialogs (settings 30 and up), over the screens: a toast never covers a modal.
    GameObject* root = LayoutKit::CanvasRoot("MessageView", 28);
    // Over the lower part of a picture (read for an export before any answer shows), clear of
    // the buttons under it.
    Image* pill = K::ArtImage("Toast", root, K::Art("tab"), LayoutKit::Rgb(70, 50, 64, 230));
    LayoutKit::CentreFromTop(*pill->GetRectTransform(), 820.0f, 820.0f, 110.0f);
    pill->SetRaycastTarget(false);
    Text* label = K::Label("Label", pill->GetGameObject(), "", 46, Color::White(), true);
    LayoutKit::Stretch(*label->GetRectTransform());
    // Under the message of a saved picture: where it went and, on a desktop, a button to go there.
    // Only that button takes a tap.
    Image* place = K::ArtImage("Place", pill->GetGameObject(), K::Art("panel"), LayoutKit::Rgb(70, 50, 64, 235));
    // The parent is the toast, not the root, so 122 counts from the toast's top at 820. The box
    // therefore covers 942 to 1142 on the screen: 12 below the 110 high toast and 88 above the
    // preview's buttons, which begin at 1230.
    LayoutKit::CentreFromTop(*place->GetRectTransform(), 122.0f, 820.0f, 200.0f);
    place->SetRaycastTarget(false);
    Text* where = K::Label("Label", place->GetGameObject(), "", 36, Color::White());
    LayoutKit::CentreFromTop(*where->GetRectTransform(), 22.0f, 760.0f, 60.0f);
    Button* open = K::PillButton("OpenFolderButton", place->GetGameObject(), "Open folder", LayoutKit::Rgb(40, 110, 190), 40);
    LayoutKit::CentreFromTop(*open->GetRectTransform(), 96.0f, 340.0f, 84.0f);
    auto* view = root->AddComponent<MessageView>();
    // Both labels are built with empty text, so the view gets them here along with the place box
    // and its button, to fill in for each message.
    view->SetLayout({.Label = label, .Place = place->GetGameObject(), .PlaceLabel = where, .OpenFolder = open});
    return view;
}

// Order 70 is the highest of the screens built here, so the band stays visible over the delete
// question and the toast as well.
NoInternetView* LobbyScreensLayout::BuildNoInternet() {
    GameObject* root = LayoutKit::CanvasRoot("NoInternetView", 70);
    // A band at the bottom, not a full-screen veil: the screens above it keep working.
    Button* ok = K::NoInternetBand(root);
    auto* view = root->AddComponent<NoInternetView>();
    view->SetOkButton(ok);
    return view;
}

}  // namespace hueleaf
