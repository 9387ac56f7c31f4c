/*
 * Builds the loading overlay: a veil and caption directly under the root, and a separate picture
 * panel that starts hidden. The panel is a stack of nested squares: a card, a fill that shows
 * progress, a mat and the picture's container. Once they exist, the LoadingScreen component is
 * added to the root and receives the fill, the container and the panel.
 */
#include "game/scenes/LoadingScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/Text.h"
#include "game/scenes/LayoutKit.h"
#include "game/shell/LoadingScreen.h"

namespace hueleaf {

namespace {
constexpr float kPanelSize = 720.0f;
constexpr float kPanelTop = 520.0f;
constexpr float kSquareBorder = 24.0f;
constexpr float kCardMargin = 40.0f;
}  // namespace

LoadingScreen* LoadingScreenLayout::Build() {
    GameObject* root = LayoutKit::CanvasRoot("LoadingScreen", kSortingOrder);

    // The veil takes every tap while the overlay is up, so nothing under it reacts mid-change.
    Image* veil = LayoutKit::AddArt("Background", root, "ui/loading_background");
    veil->GetGameObject()->AddComponent<ScreenFill>();

    Text* caption = LayoutKit::AddText("Caption", root, "Loading...", 64, LayoutKit::Rgb(150, 84, 120));
    // The card's lower edge is at 520 + 720 + 40 = 1280, so the caption at 1380 stays 100 below
    // it.
    LayoutKit::CentreFromTop(*caption->GetRectTransform(), 1380.0f, 800.0f, 100.0f);

    GameObject* panel = GameObject::Create("PictureLoadingPanel", root);
    LayoutKit::CentreFromTop(*panel->GetRectTransform(), kPanelTop, kPanelSize, kPanelSize);

    // A soft card behind the panel, grown past it on every side.
    Image* card = LayoutKit::AddArt("PanelCard", panel, "ui/loading_panel");
    LayoutKit::Stretch(*card->GetRectTransform(), -kCardMargin);

    Image* square = LayoutKit::AddArt("LoadingSquareImage", panel, "ui/loading_square", LayoutKit::Rgb(246, 130, 176));
    LayoutKit::Stretch(*square->GetRectTransform());
    square->SetType(ImageType::Filled);
    square->SetFillMethod(FillMethod::Radial360);
    // The square starts empty and fills around its centre as the amount grows.
    square->SetFillAmount(0.0f);

    Image* mat = LayoutKit::AddArt("PictureMat", panel, "ui/picture_mat");
    // The mat is 24 in from each edge and added after the square, so 720 - 48 = 672 of the middle
    // is covered and the progress shows as a frame 24 wide.
    LayoutKit::Stretch(*mat->GetRectTransform(), kSquareBorder);

    GameObject* container = GameObject::Create("PictureContainer", panel);
    // Twice the border leaves the picture 720 - 96 = 624 across, with 24 of mat visible around it.
    LayoutKit::Stretch(*container->GetRectTransform(), kSquareBorder * 2.0f);
    // Hiding the panel leaves the veil and caption up, because they hang from the root, so the
    // overlay can be shown without a picture.
    panel->SetActive(false);

    LoadingScreen* screen = LoadingScreen::AddTo(*root);
    screen->SetLoadingSquareImage(square);
    screen->SetPictureContainer(container->GetRectTransform());
    screen->SetPictureLoadingPanel(panel);
    return screen;
}

}  // namespace hueleaf
