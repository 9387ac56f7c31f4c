#include "game/scenes/PictureSelectLayout.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/OrientationSwitch.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdsAdLoader.h"
#include "game/lobby/ClickFeedback.h"
#include "game/lobby/EmptyListHint.h"
#include "game/lobby/GalleryThemeController.h"
#include "game/lobby/ItemNativeAds.h"
#include "game/lobby/MiniatureSnapshot.h"
#include "game/lobby/MiniatureSweep.h"
#include "game/lobby/MyWorkUIItem.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/PictureUIItem.h"
#include "game/lobby/ProgressBadge.h"
#include "game/lobby/ThemeSelectButton.h"
#include "game/scenes/LayoutKit.h"
#include "game/scenes/LobbyLayoutKit.h"
#include "game/scenes/OrientedPlaces.h"

namespace hueleaf {
namespace {

using K = LobbyLayoutKit;

// `columns` cells a row, spread over a screen `width` wide less the grid's margins of 40.
void SetColumns(GridLayoutGroup& grid, int columns, float width) {
    const float cell = grid.CellSize().x;
    const float gap = (width - 80.0f - cell * static_cast<float>(columns)) / static_cast<float>(columns - 1);
    grid.SetSpacing({gap, 40.0f});
    grid.SetConstraintCount(columns);
}

// A vertical scroll view from `top` to the bottom of the screen, its content a grid growing down.
ScrollRect* Grid(const std::string& name, GameObject* panel, float top, float cell, int columns) {
    GameObject* view = GameObject::Create(name, panel);
    RectTransform* rect = view->GetRectTransform();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, -top});
    view->AddComponent<RectMask2D>();
    // The viewport itself takes presses: a drag that starts between cards or in the margins
    // scrolls just like one that starts on a card.
    view->AddComponent<Image>()->SetColor(Color::Clear());
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);

    GameObject* content = GameObject::Create("Content", view);
    RectTransform* contentRect = content->GetRectTransform();
    contentRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetSizeDelta({0.0f, 0.0f});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({cell, cell});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    SetColumns(*grid, columns, Screen::kReferenceWidth);
    grid->SetPadding({40.0f, 40.0f, 20.0f, 120.0f});
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(contentRect);
    return scroll;
}

// The ad cards' quiet advertiser line, still legible on the card's paper.
const Color kAdvertiser = LayoutKit::Rgb(110, 100, 120);

// The cell's miniature container is inset this share of the cell on every side.
constexpr float kContainerInset = 0.08f;

// The progress sticker sits on the card's lower edge, a little below the picture's container:
// the cell's kept miniature is read from the frame over the container, and must not take it in.
ProgressBadge* ProgressSticker(GameObject* card, float size) {
    constexpr float kWidth = 104.0f, kHeight = 46.0f, kGap = 6.0f;
    Image* face = K::ArtImage("ProgressBadge", card, K::Art("tab"), K::Rose());
    LayoutKit::PlaceFromTop(*face->GetRectTransform(), size - kWidth - size * 0.06f, size * (1.0f - kContainerInset) + kGap,
                            kWidth, kHeight);
    face->SetRaycastTarget(false);
    Text* label = K::Label("Label", face->GetGameObject(), "", 32, Color::White(), true);
    LayoutKit::Stretch(*label->GetRectTransform());
    face->GetGameObject()->SetActive(false);
    auto* badge = card->AddComponent<ProgressBadge>();
    badge->SetParts(face, label, K::Rose(), LayoutKit::Rgb(72, 196, 160));
    return badge;
}

// A cell: paper card, tappable, with the miniature's container inset on it.
template <class Item>
Item* CellTemplate(const std::string& name, GameObject* holder, float size) {
    Image* card = K::ArtImage(name, holder, K::Art("cell"), Color::White());
    card->GetRectTransform()->SetSizeDelta({size, size});
    GameObject* container = GameObject::Create("PictureContainer", card->GetGameObject());
    LayoutKit::Stretch(*container->GetRectTransform(), size * kContainerInset);
    auto* button = card->GetGameObject()->AddComponent<Button>();
    auto* item = card->GetGameObject()->AddComponent<Item>();
    item->SetLayout(button, container->GetRectTransform());
    item->SetBadge(ProgressSticker(card->GetGameObject(), size));
    return item;
}

// Five tabs share the row, 10 apart, each as wide as its label needs: every label is set at the
// same size, the smallest the lobby uses.
ThemeSelectButton* ThemeTab(GameObject* row, PictureTheme theme, const std::string& name, const std::string& label,
                            float left, float width, const Color& face) {
    Button* button = K::PillButton(name + "Theme", row, label, face, 32);
    LayoutKit::PlaceFromTop(*button->GetRectTransform(), left, 0.0f, width, 96.0f);
    Image* marker = K::ArtImage("Selected", button->GetGameObject(), K::Art("tab_marker"), Color::White());
    LayoutKit::Stretch(*marker->GetRectTransform());
    marker->SetRaycastTarget(false);
    auto* tab = button->GetGameObject()->AddComponent<ThemeSelectButton>();
    tab->SetLayout(theme, marker, button);
    return tab;
}

// The panel tabs' marker lives inside each panel, so it follows whichever panel is active.
void PanelTabMarker(GameObject* panel, float x) {
    Image* marker = K::ArtImage("TabMarker", panel, K::Art("tab_marker"), Color::White());
    LayoutKit::PlaceFromTop(*marker->GetRectTransform(), x, 70.0f, 400.0f, 110.0f);
    marker->SetRaycastTarget(false);
}

// Over an empty grid, from `top` down: how to fill it.
void EmptyHint(ScrollRect& grid, const std::string& text, float top) {
    Text* hint = K::Label("EmptyHint", grid.GetGameObject(), text, 48, K::Ink());
    hint->SetWrap(true);
    LayoutKit::CentreFromTop(*hint->GetRectTransform(), top, 900.0f, 260.0f);
    hint->GetGameObject()->SetActive(false);
    grid.GetGameObject()->AddComponent<EmptyListHint>()->SetLayout(grid.Content(), hint->GetGameObject());
}

GameObject* Panel(const std::string& name, GameObject* root) {
    GameObject* panel = GameObject::Create(name, root);
    LayoutKit::Stretch(*panel->GetRectTransform());
    return panel;
}

Button* SettingsButton(const std::string& name, GameObject* panel) {
    Button* button = K::IconButton(name, panel, "icon_settings", K::Ink());
    LayoutKit::PlaceFromTop(*button->GetRectTransform(), 930.0f, 70.0f, 110.0f, 110.0f);
    return button;
}

}  // namespace

ItemNativeAds* PictureSelectLayout::BuildAdCard(GameObject* parent, float width, float height) {
    Image* card = K::ArtImage("NativeAdCard", parent, K::Art("cell"), Color::White());
    card->GetRectTransform()->SetSizeDelta({width, height});
    GameObject* object = card->GetGameObject();
    // Small icon on top, then a headline of up to three lines, the advertiser and the call to
    // action, each in a band of its own so a long headline never runs into the advertiser. Every
    // text is at the lobby's smallest size, legible in the smallest window.
    const float iconSide = std::min(width * 0.8f, height * 0.22f);
    auto* icon = GameObject::Create("BigIcon", object)->AddComponent<RawImage>();
    LayoutKit::PlaceFromTop(*icon->GetRectTransform(), (width - iconSide) * 0.5f, height * 0.04f, iconSide, iconSide);
    auto* choice = GameObject::Create("AdChoices", object)->AddComponent<RawImage>();
    LayoutKit::PlaceFromTop(*choice->GetRectTransform(), width - 56.0f, 16.0f, 40.0f, 40.0f);
    Text* headline = K::Label("Headline", object, "", 32, K::Ink(), true);
    headline->SetWrap(true);
    LayoutKit::PlaceFromTop(*headline->GetRectTransform(), 14.0f, height * 0.28f, width - 28.0f, height * 0.37f);
    Text* advertiser = K::Label("Advertiser", object, "", 32, kAdvertiser);
    LayoutKit::PlaceFromTop(*advertiser->GetRectTransform(), 14.0f, height * 0.655f, width - 28.0f, height * 0.12f);
    Button* cta = K::PillButton("CallToAction", object, "", K::Sky(), 32);
    LayoutKit::PlaceFromTop(*cta->GetRectTransform(), width * 0.06f, height * 0.79f, width * 0.88f, height * 0.18f);
    if (width > height * 2.0f) {
        // A wide card reads in a row: icon, texts, call to action.
        const float side = height * 0.7f;
        LayoutKit::PlaceFromTop(*icon->GetRectTransform(), 30.0f, (height - side) * 0.5f, side, side);
        const float textLeft = side + 60.0f;
        const float textWidth = width - textLeft - 300.0f;
        LayoutKit::PlaceFromTop(*headline->GetRectTransform(), textLeft, height * 0.1f, textWidth, height * 0.5f);
        LayoutKit::PlaceFromTop(*advertiser->GetRectTransform(), textLeft, height * 0.62f, textWidth, height * 0.24f);
        LayoutKit::PlaceFromTop(*cta->GetRectTransform(), width - 270.0f, (height - 80.0f) * 0.5f, 240.0f, 80.0f);
    }
    // Wide cards get the wide placeholder, so neither is drawn stretched.
    Image* load = K::ArtImage("Load", object, K::Art(width > height * 2.0f ? "ad_banner" : "ad_card"), Color::White());
    LayoutKit::Stretch(*load->GetRectTransform());
    auto* ads = object->AddComponent<ItemNativeAds>();
    ads->SetLayout({.BigIcon = icon, .SmallIconChoice = choice, .Headline = headline, .Advertiser = advertiser,
                    .Cta = cta->GetGameObject()->FindChild("Label")->GetComponent<Text>(), .Load = load->GetGameObject()});
    return ads;
}

void PictureSelectLayout::FollowOrientation(GameObject& root, ScrollRect& pictures, ScrollRect& works) {
    // The settings buttons keep to the right-hand corner; the grids take more columns.
    auto places = std::make_shared<OrientedPlaces>();
    for (const char* panel : {"GalleryPanel", "MyWorkPanel"})
        places->Shift(root.FindChild(panel)->FindChild("SettingsButton")->GetRectTransform(),
                      {Screen::kLandscapeWidth - Screen::kReferenceWidth, 0.0f});
    root.GetComponent<Canvas>()->SetFollowsOrientation(true);
    struct Columns {
        Ref<GridLayoutGroup> Grid;
        int Portrait;
        int Landscape;
    };
    const std::vector<Columns> grids{
        {pictures.Content()->GetGameObject()->GetComponent<GridLayoutGroup>(), kGalleryColumns, kLandscapeGalleryColumns},
        {works.Content()->GetGameObject()->GetComponent<GridLayoutGroup>(), kWorkColumns, kLandscapeWorkColumns},
    };
    root.AddComponent<OrientationSwitch>()->SetArrange([places, grids](bool landscape) {
        places->Apply(landscape);
        for (const Columns& grid : grids)
            if (grid.Grid)
                SetColumns(*grid.Grid, landscape ? grid.Landscape : grid.Portrait,
                           landscape ? Screen::kLandscapeWidth : Screen::kReferenceWidth);
    });
}

PictureSelectView* PictureSelectLayout::Build() {
    GameObject* root = LayoutKit::CanvasRoot("PictureSelectView", 10);
    K::Backdrop(root, "background", Color::White());

    Button* galleryTab = K::PillButton("GalleryButton", root, "Gallery", K::Rose());
    LayoutKit::PlaceFromTop(*galleryTab->GetRectTransform(), 60.0f, 70.0f, 400.0f, 110.0f);
    Button* worksTab = K::PillButton("MyWorkButton", root, "My works", K::Sky());
    LayoutKit::PlaceFromTop(*worksTab->GetRectTransform(), 480.0f, 70.0f, 400.0f, 110.0f);

    GameObject* gallery = Panel("GalleryPanel", root);
    PanelTabMarker(gallery, 60.0f);
    Button* settings1 = SettingsButton("SettingsButton", gallery);
    GameObject* row = GameObject::Create("ThemeRow", gallery);
    LayoutKit::PlaceFromTop(*row->GetRectTransform(), 50.0f, 220.0f, 980.0f, 96.0f);
    std::vector<Ref<ThemeSelectButton>> tabs{
        ThemeTab(row, PictureTheme::All, "All", "All", 0.0f, 130.0f, LayoutKit::Rgb(240, 150, 90)),
        ThemeTab(row, PictureTheme::Princess, "Princess", "Princess", 140.0f, 196.0f, K::Rose()),
        ThemeTab(row, PictureTheme::Anime, "Anime", "Anime", 346.0f, 170.0f, LayoutKit::Rgb(170, 130, 230)),
        ThemeTab(row, PictureTheme::Mermaid, "Mermaid", "Mermaid", 526.0f, 196.0f, LayoutKit::Rgb(72, 190, 190)),
        // The player's own imported pictures.
        ThemeTab(row, PictureTheme::Mine, "Mine", "My pictures", 732.0f, 248.0f, LayoutKit::Rgb(120, 170, 90)),
    };
    ScrollRect* pictureScroll = Grid("PictureScroll", gallery, 340.0f, kGalleryCell, kGalleryColumns);

    GameObject* works = Panel("MyWorkPanel", root);
    PanelTabMarker(works, 480.0f);
    Button* settings2 = SettingsButton("SettingsButton", works);
    // Both panels stay active until the first Show picks one: the cells made in Init need an
    // active hierarchy to find their pictures' layers.
    ScrollRect* workScroll = Grid("MyWorkScroll", works, 220.0f, kWorkCell, kWorkColumns);
    EmptyHint(*pictureScroll, "None of your own pictures yet. Drop a drawing on the window, or use hueleaf import, to colour it here.", 140.0f);
    EmptyHint(*workScroll, "No works yet. Colour a picture and save it with the tick button: it waits for you here.", 140.0f);

    // Templates stay inactive; their copies are made active under the grids.
    GameObject* templates = GameObject::Create("Templates", root);
    templates->SetActive(false);
    auto* pictureItem = CellTemplate<PictureUIItem>("PictureItem", templates, kGalleryCell);
    // The menu of a cell of the player's own pictures: one delete button on the card's corner,
    // out over the gap between cards, so it covers none of the picture (nor its miniature).
    Button* remove = K::IconButton("DeleteButton", pictureItem->GetGameObject(), "icon_delete", LayoutKit::Rgb(255, 176, 64));
    LayoutKit::PlaceFromTop(*remove->GetRectTransform(), kGalleryCell * (1.0f - kContainerInset) + 2.0f, -24.0f, 60.0f, 60.0f);
    pictureItem->SetDeleteButton(remove);
    auto* workItem = CellTemplate<MyWorkUIItem>("MyWorkItem", templates, kWorkCell);
    ItemNativeAds* adCard = BuildAdCard(templates, kGalleryCell, kGalleryCell);

    auto* controller = gallery->AddComponent<GalleryThemeController>();
    auto* view = root->AddComponent<PictureSelectView>();
    GameObject::Create("NativeAdsAdLoader")->AddComponent<NativeAdsAdLoader>()->SetViews(view);
    // Cells draw their miniature layer by layer only until it has been seen once.
    pictureItem->GetGameObject()->AddComponent<MiniatureSnapshot>()->SetLayout(
        pictureItem->GetGameObject()->FindChild("PictureContainer")->GetRectTransform(), pictureScroll, view);
    workItem->GetGameObject()->AddComponent<MiniatureSnapshot>()->SetLayout(
        workItem->GetGameObject()->FindChild("PictureContainer")->GetRectTransform(), workScroll, view);
    pictureScroll->GetGameObject()->AddComponent<MiniatureSweep>();
    workScroll->GetGameObject()->AddComponent<MiniatureSweep>();
    controller->SetLayout(view, std::move(tabs));
    view->SetLayout({.galleryThemeController = controller,
                     .galleryPanel = gallery->GetRectTransform(),
                     .pictureItemTemplate = pictureItem,
                     .pictureItemNative = adCard,
                     .myWorkScrollRect = workScroll,
                     .myWorkButton = worksTab,
                     .settingsButton1 = settings1,
                     .myWorkPanel = works->GetRectTransform(),
                     .myWorkUIItemTemplate = workItem,
                     .pictureScrollRect = pictureScroll,
                     .galleryButton = galleryTab,
                     .settingsButton2 = settings2});
    FollowOrientation(*root, *pictureScroll, *workScroll);
    // Back from the gallery or my works is back home, with the click of the home screen's buttons.
    view->SetBackAction([select = Ref<PictureSelectView>(view)] {
        ClickFeedback::Play();
        if (select) select->Hide();
    });
    return view;
}

}  // namespace hueleaf
