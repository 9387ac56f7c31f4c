/*
 * Opens the game's screens and dialogs in their real layouts and checks that their labels fit,
 * contrast and stay legible. One fixture loads the lobby and goes through a table of screens,
 * another opens the colouring scene and puts its popups up, and a third repeats that with the
 * shipped colour groups. They share ExpectLabelsFit(), which repeats the fit check over several
 * scales and reports through LabelExtents. Ad cards are filled by hand where a case asks for them,
 * because hidden labels are not measured. A last test follows the completion title as regions are
 * coloured.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/render/TextRasterizer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/lobby/ItemNativeAds.h"
#include "game/lobby/CompleteView.h"
#include "game/lobby/FirstOpenView.h"
#include "game/lobby/HomeView.h"
#include "game/lobby/PhotoPageView.h"
#include "game/lobby/MyWorkUIItem.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/PreviewPictureView.h"
#include "game/lobby/RateUsView.h"
#include "game/lobby/SettingsView.h"
#include "game/content/CatalogueLoader.h"
#include "game/painting/DeleteAskView.h"
#include "game/scenes/GameplayPopupsLayout.h"
#include "game/scenes/LayoutKit.h"
#include "platform/house/HouseAdCatalogue.h"
#include "tests/game/lobby/LobbyFixture.h"
#include "tests/game/painting/GameplayScene.h"
#include "tests/game/scenes/LabelExtents.h"

namespace hueleaf {
namespace {

using testing::LabelExtents;

// Puts each fault on its own indented line below the failure message, so that one run shows the
// whole list.
std::string Listed(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

// Pixels per layout unit the labels are laid out at: the reference screen, a small phone
// (360 x 640), the smallest window the game allows and a 2560 x 1440 window in landscape.
const float kScales[] = {1.0f, 1.0f / 3.0f, Screen::SmallestWindowScale(), 1440.0f / Screen::kLandscapeHeight};

// Every ad card of the screen filled, one creative after another, as the house network fills them.
void FillAdCards(const GameObject& root) {
    const auto& creatives = HouseAdCatalogue::All();
    // Carries on from card to card and wraps round: with three creatives the fourth card shows the
    // first again, so neighbouring cards differ when there is more than one. The list must not be
    // empty, as its size is the divisor.
    std::size_t next = 0;
    for (ItemNativeAds* card : root.GetComponentsInChildren<ItemNativeAds>()) {
        const HouseAdCreative& creative = creatives[next++ % creatives.size()];
        card->headline->SetText(creative.Headline);
        card->advertiser->SetText(creative.Advertiser);
        card->cta->SetText(creative.CallToAction);
        // Measure() and the other checks skip inactive labels, so a card left off would pass
        // without having been looked at.
        card->SetActive(true);
    }
}

// Labels fit at every scale, keep their contrast and are legible in the smallest window.
void ExpectLabelsFit(const GameObject& root, TextRasterizer& rasterizer) {
    // Fit is tried at each scale because font sizes are rounded and wrap widths cut to whole
    // pixels, so a line that fits at 1 may break differently at 1/3.
    for (const float scale : kScales) {
        const std::vector<std::string> faults = LabelExtents::Faults(root, rasterizer, scale);
        EXPECT_TRUE(faults.empty()) << "at " << scale << " pixels per unit:" << Listed(faults);
    }
    // Colours do not depend on the scale, so once is enough.
    const std::vector<std::string> dim = LabelExtents::ContrastFaults(root, LayoutKit::kTextContrast);
    EXPECT_TRUE(dim.empty()) << "too little contrast:" << Listed(dim);
    // The smallest window gives the fewest pixels per unit, so a label legible there is legible in
    // larger ones.
    const std::vector<std::string> small = LabelExtents::SizeFaults(root, Screen::SmallestWindowScale(), 12.0f);
    EXPECT_TRUE(small.empty()) << "under 12 px in the smallest window:" << Listed(small);
}

// Every lobby screen and dialog as the player sees it: no two labels overlap and no label runs
// out of its pill.
class LobbyLabelLayoutTest : public testing::LobbyFixture {
public:
    // Public so that the table's lambdas can call it on a plain LobbyLabelLayoutTest reference:
    // inside a TEST_F, which is a derived class, protected members cannot be reached through the
    // base type.
    void OpenSelect(bool myWorks) { ShowPictureSelect(myWorks); }
    void OpenPreview() { ShowPreviewOfFirstWork(); }

protected:
    void SetUp() override {
        // The base sets up first; the catalogue and the saved work are then in place before the
        // lobby is loaded. The work is the one that my works and the preview have to show.
        LobbyFixture::SetUp();
        UseCatalogue({PictureTheme::Princess, PictureTheme::Anime, PictureTheme::Mermaid, PictureTheme::All});
        AddWork(1, "work");
        LoadLobby();
    }
    TextRasterizer rasterizer;
};

// One row of the table: a name for the trace, and a function that brings the screen up and returns
// its view, so the loop can check it without knowing its type.
struct LobbyScreenCase {
    std::string name;
    std::function<UIView*(LobbyLabelLayoutTest&)> open;
};

TEST_F(LobbyLabelLayoutTest, NoLabelOverlapsAnotherOrOverflowsItsPill) {
    using T = LobbyLabelLayoutTest;
    // Generic over the view, but returning the base pointer, so that differently typed views fit
    // the one function type of the table.
    auto show = [](auto* view) -> UIView* {
        view->Show();
        return view;
    };
    // The home row just returns its view, because the loop has already shown home before a case
    // opens. Filled ad cards have rows of their own, so both looks of those screens are checked.
    const std::vector<LobbyScreenCase> cases{
        {"home", [](T& t) -> UIView* { return UIManager::Instance()->GetView<HomeView>(); }},
        {"first open", [show](T&) { return show(UIManager::Instance()->GetView<FirstOpenView>()); }},
        {"gallery", [](T& t) -> UIView* { t.OpenSelect(false); return UIManager::Instance()->GetView<PictureSelectView>(); }},
        {"gallery with its ad cards filled", [](T& t) -> UIView* {
             t.OpenSelect(false);
             auto* view = UIManager::Instance()->GetView<PictureSelectView>();
             FillAdCards(*view->GetGameObject());
             return view;
         }},
        {"my works", [](T& t) -> UIView* { t.OpenSelect(true); return UIManager::Instance()->GetView<PictureSelectView>(); }},
        {"preview", [](T& t) -> UIView* { t.OpenPreview(); return UIManager::Instance()->GetView<PreviewPictureView>(); }},
        {"preview with its ad card filled", [](T& t) -> UIView* {
             t.OpenPreview();
             auto* view = UIManager::Instance()->GetView<PreviewPictureView>();
             FillAdCards(*view->GetGameObject());
             return view;
         }},
        {"settings", [show](T&) { return show(UIManager::Instance()->GetView<SettingsView>()); }},
        {"rate us", [show](T&) { return show(UIManager::Instance()->GetView<RateUsView>()); }},
        {"delete question", [show](T&) { return show(UIManager::Instance()->GetView<DeleteAskView>()); }},
        {"photo question",
         [](T&) -> UIView* {
             auto* question = UIManager::Instance()->GetView<PhotoPageView>();
             // The answer callback does nothing, as the layout of the question is what is looked
             // at here.
             question->Ask({}, PhotoTracer::Detail::Medium, [](bool) {});
             return question;
         }},
    };
    for (const LobbyScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case left open and goes back to home, so the order of the rows does
        // not matter.
        UIManager::Instance()->CloseAllViews();
        UIManager::Instance()->GetView<HomeView>()->Show();
        UIView* view = c.open(*this);
        // Lets the freshly opened screen settle before it is measured.
        Frames(2);
        ASSERT_TRUE(view->IsShowing());
        // With no labels found the checks below would pass on nothing, so an empty screen has to
        // fail here.
        EXPECT_FALSE(LabelExtents::Measure(*view->GetGameObject(), rasterizer).empty()) << "the screen has labels";
        ExpectLabelsFit(*view->GetGameObject(), rasterizer);
    }
}

// The colouring screen, its completion screen and the reset question.
class GameplayLabelLayoutTest : public testing::GameplayScene {
protected:
    // Shared by the test palette and the shipped one. Open() must have run first, as the colouring
    // view is taken from the fixture.
    void ExpectScreensFit();
    TextRasterizer rasterizer;
};

// The same screens with the colour groups the game ships (their longest names are wider than
// the test palette's).
class ShippedPaletteLabelLayoutTest : public GameplayLabelLayoutTest {
protected:
    // Done in the constructor because GoogleTest builds the fixture before it calls SetUp() and
    // the test body, so the groups are in place when Open() runs.
    ShippedPaletteLabelLayoutTest() {
        groups = CatalogueLoader::LoadColorGroups(CatalogueLoader::AssetDirectory() / "catalogues" / "colors.json");
    }
};

// Brings the popups up over the colouring screen and measures afterwards. The views may lie on top
// of one another, but each is checked from its own root, so labels of different screens are not
// taken for a clash.
void GameplayLabelLayoutTest::ExpectScreensFit() {
    std::vector<std::pair<std::string, UIView*>> shown{{"colouring", screen}};
    auto* ask = UIManager::Instance()->GetView<DeleteAskView>();
    ask->Show();
    shown.emplace_back("reset question", ask);
    auto* complete = UIManager::Instance()->GetView<CompleteView>();
    complete->Show(Shown());
    // Filled after the view is shown and before the frames pass, so the cards' labels are part of
    // the layout that gets measured.
    FillAdCards(*complete->GetGameObject());
    shown.emplace_back("completion with its ad card filled", complete);
    Frames(2);
    for (const auto& [name, view] : shown) {
        SCOPED_TRACE(name);
        ExpectLabelsFit(*view->GetGameObject(), rasterizer);
    }
}

TEST_F(GameplayLabelLayoutTest, NoLabelOverlapsAnotherOrOverflowsItsPill) {
    SkipTutorial();
    Open();
    ExpectScreensFit();
}

TEST_F(ShippedPaletteLabelLayoutTest, EveryShippedColourGroupNameFitsItsPill) {
    SkipTutorial();
    Open();
    // Every group of the catalogue has its button in the row, the longest names included.
    const std::size_t shown = Find("GameplayController/ColorGroupRow/Content")->Children().size() - 1;
    ASSERT_EQ(shown, groups->Configs.size());
    ExpectScreensFit();
}

TEST_F(GameplayLabelLayoutTest, TheCompletionTitleFitsHowMuchIsColoured) {
    SkipTutorial();
    Open();
    const std::vector<int> ids = LayerIds();
    // With four or more regions the half mark comes after the first tap and before the last, so
    // the three titles are met at separate moments.
    ASSERT_GE(ids.size(), 4u);
    EXPECT_EQ(GameplayPopupsLayout::CompletionTitle(Shown()), "Nice start!");
    std::size_t painted = 0;
    for (int id : ids) {
        TapLayer(id);
        ++painted;
        // Matches the half mark rounded up, for even and odd counts: 2 of 4 (4 == 4), or 3 of 5 (6
        // == 5 + 1), while 2 of 5 does not match.
        if (painted * 2 == ids.size() || painted * 2 == ids.size() + 1) {
            EXPECT_EQ(GameplayPopupsLayout::CompletionTitle(Shown()), "Looking lovely!");
        }
    }
    // Read after the loop, when the last region has been tapped as well.
    EXPECT_EQ(GameplayPopupsLayout::CompletionTitle(Shown()), "Well done!");
}

}  // namespace
}  // namespace hueleaf
