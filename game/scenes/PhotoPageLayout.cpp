#include "game/scenes/PhotoPageLayout.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lobby/PhotoPageView.h"
#include "game/scenes/LayoutKit.h"
#include "game/scenes/LobbyLayoutKit.h"

namespace hueleaf {
namespace {

using K = LobbyLayoutKit;

constexpr float kPanelHeight = 1640.0f;
constexpr float kPanelWidth = 960.0f;
// The square of paper the page is shown on, under the question.
constexpr float kPaperTop = 290.0f;
constexpr float kPaperSide = 860.0f;

// The traced lines on a square of paper, the whole page in view whatever its shape.
Image* PageOnPaper(GameObject* panel) {
    Image* paper = K::ArtImage("Paper", panel, nullptr, Color::White());
    LayoutKit::CentreFromTop(*paper->GetRectTransform(), kPaperTop, kPaperSide, kPaperSide);
    Image* lines = K::ArtImage("Page", paper->GetGameObject(), nullptr, K::Ink());
    LayoutKit::Stretch(*lines->GetRectTransform(), 20.0f);
    lines->SetPreserveAspect(true);
    lines->SetRaycastTarget(false);
    return lines;
}

// Low, medium and high detail, in a row under the page.
std::array<Button*, 3> DetailSteps(GameObject* panel, float top) {
    const std::array<const char*, 3> labels{"Simple", "Medium", "Detailed"};
    std::array<Button*, 3> steps{};
    for (std::size_t step = 0; step < steps.size(); ++step) {
        steps[step] = K::PillButton("Detail" + std::to_string(step), panel, labels[step], K::Mist(), 46);
        LayoutKit::PlaceFromTop(*steps[step]->GetRectTransform(), 70.0f + 280.0f * static_cast<float>(step), top,
                                260.0f, 100.0f);
    }
    return steps;
}

}  // namespace

PhotoPageView* PhotoPageLayout::Build() {
    // With the other dialogs, over the toast (28) that tells how the tracing goes.
    GameObject* root = LayoutKit::CanvasRoot("PhotoPageView", 40);
    K::Backdrop(root, "veil", LayoutKit::Rgb(60, 30, 50, 120));
    Image* panel = K::ArtImage("Panel", root, K::Art("panel"), Color::White());
    K::PlaceCentred(*panel->GetRectTransform(), 540.0f, 960.0f, kPanelWidth, kPanelHeight);
    Text* question = K::Label("Question", panel->GetGameObject(), "Make a colouring page from this photo?", 50,
                              K::Ink(), true);
    K::PlaceInHeaderBand(*question->GetRectTransform(), kPanelHeight, 880.0f);
    Image* page = PageOnPaper(panel->GetGameObject());
    const std::array<Button*, 3> steps = DetailSteps(panel->GetGameObject(), kPaperTop + kPaperSide + 30.0f);
    Text* status = K::Label("Status", panel->GetGameObject(), "Nothing is kept unless you say so.", 42, K::Ink());
    LayoutKit::CentreFromTop(*status->GetRectTransform(), kPaperTop + kPaperSide + 150.0f, 860.0f, 70.0f);
    Button* no = K::PillButton("NoButton", panel->GetGameObject(), "No, thanks", K::Sky());
    LayoutKit::PlaceFromTop(*no->GetRectTransform(), 70.0f, 1440.0f, 390.0f, 130.0f);
    Button* keep = K::PillButton("KeepButton", panel->GetGameObject(), "Keep it", K::Rose());
    LayoutKit::PlaceFromTop(*keep->GetRectTransform(), 500.0f, 1440.0f, 390.0f, 130.0f);
    auto* view = root->AddComponent<PhotoPageView>();
    view->SetLayout({.page = page,
                     .keepButton = keep,
                     .noButton = no,
                     .detailButtons = steps,
                     // As the pills' faces are built: dark enough for their white labels.
                     .chosenFace = LayoutKit::Legible(K::Sky()),
                     .otherFace = LayoutKit::Legible(K::Mist()),
                     .status = status,
                     .question = question});
    LayoutKit::BackPresses(*view, no);
    return view;
}

}  // namespace hueleaf
