/*
 * Builds the start-up screen under one canvas root and returns the view that drives it. The
 * pictures and the label are made first, then the InitView component goes on the root and is given
 * the two parts that show progress, the bar and the percentage. The background, title and track
 * are not passed to it.
 */
#include "game/scenes/InitViewLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/Text.h"
#include "game/scenes/LayoutKit.h"
#include "game/shell/InitView.h"

namespace hueleaf {

namespace {
constexpr int kSortingOrder = 0;
constexpr float kBarWidth = 760.0f;
constexpr float kBarHeight = 56.0f;
constexpr float kBarTop = 1420.0f;
}  // namespace

InitView* InitViewLayout::Build() {
    GameObject* root = LayoutKit::CanvasRoot("InitView", kSortingOrder);

    Image* background = LayoutKit::AddArt("Background", root, "ui/startup_background");
    background->GetGameObject()->AddComponent<ScreenFill>();

    Image* title = LayoutKit::AddArt("Title", root, "ui/title");
    LayoutKit::CentreFromTop(*title->GetRectTransform(), 520.0f, 900.0f, 300.0f);

    Image* track = LayoutKit::AddArt("LoadingBarTrack", root, "ui/bar_track");
    LayoutKit::CentreFromTop(*track->GetRectTransform(), kBarTop, kBarWidth, kBarHeight);

    Image* bar = LayoutKit::AddArt("LoadingBar", root, "ui/bar_fill");
    // The fill shares the track's rectangle exactly, so its fill amount alone decides how much of
    // the track is covered.
    LayoutKit::CentreFromTop(*bar->GetRectTransform(), kBarTop, kBarWidth, kBarHeight);
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillOrigin(0);
    bar->SetFillAmount(0.0f);

    Text* percent = LayoutKit::AddText("LoadingPercentTMP", root, InitView::PercentText(0), 48,
                                       LayoutKit::Rgb(150, 84, 120));
    // The label's top is 1420 + 56 + 24 = 1500, so it follows the bar when the bar's top or height
    // changes.
    LayoutKit::CentreFromTop(*percent->GetRectTransform(), kBarTop + kBarHeight + 24.0f, kBarWidth, 70.0f);

    auto* view = root->AddComponent<InitView>();
    view->SetLoadingBar(bar);
    view->SetLoadingPercentTMP(percent);
    return view;
}

}  // namespace hueleaf
