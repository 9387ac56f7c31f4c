/*
 * Checks the picture grids of the lobby as they are laid out on screen: that a drag scrolls the
 * gallery wherever it starts, and how many columns fit at several window sizes. The drag test
 * sends pointer events through the EventSystem and reads the scroll position before and after. The
 * column test resizes the screen, shows the gallery and then the works, and counts the cells that
 * share the first row's top edge. Both need enough pictures loaded before the lobby opens.
 */
#include "game/scenes/PictureSelectLayout.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRaycaster.h"
#include "game/lobby/PictureSelectView.h"
#include "tests/game/lobby/LobbyFixture.h"
#include "tests/game/scenes/ScreenOfSize.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

// The gallery grid of the real lobby layout, long enough to scroll.
class PictureSelectLayoutTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        UseCatalogueOf(30);
        LoadLobby();
        // Chooses the gallery over the player's own works; it has to be set before the view is
        // shown below.
        HandOver().IsShowMyWork = false;
        UIManager::Instance()->CloseAllViews();  // the first-open screen would cover the gallery
        View<PictureSelectView>()->Show();
        Frames(2);
        GameObject* grid = View<PictureSelectView>()->GetGameObject()->FindChild("GalleryPanel")->FindChild("PictureScroll");
        scroll = grid->GetComponent<ScrollRect>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so DragUpFrom can use
        // `scroll` without checking it for null.
        ASSERT_NE(scroll, nullptr);
        const auto rect = UIRaycaster::VisibleWorldRect(*grid);
        ASSERT_TRUE(rect.has_value());
        viewport = *rect;
    }
    // A slow upward drag of 600 pixels from `start`; how far the grid moved toward its end.
    float DragUpFrom(Vector2 start) {
        // Each drag starts with the grid at its top (1 is the top, 0 the end) and at rest.
        // Otherwise the momentum of the previous drag would be counted in this one.
        scroll->SetNormalizedPosition({0.5f, 1.0f});
        scroll->StopMovement();
        Frames(1);
        const float before = scroll->VerticalNormalizedPosition();
        EventSystem& events = EventSystem::Current();
        events.PointerDown(0, start);
        Frames(1);
        // Six moves of 100 with a frame after each, so the grid follows the pointer step by step
        // instead of meeting one jump of 600.
        for (int step = 1; step <= 6; ++step) {
            events.PointerMove(0, {start.x, start.y + 100.0f * static_cast<float>(step)});
            Frames(1);
        }
        events.PointerUp(0, {start.x, start.y + 600.0f});
        Frames(1);
        // The normalized position falls as the grid moves toward its end, so going from 1.0 to
        // 0.95 returns 0.05, and a drag that never reached the grid returns about 0.
        return before - scroll->VerticalNormalizedPosition();
    }
    ScrollRect* scroll = nullptr;
    Rect viewport;
};

TEST_F(PictureSelectLayoutTest, ADragScrollsTheGridFromACardAGapOrAMargin) {
    // Starts 200 above the lower edge of the visible area, which leaves the drag room to travel
    // upward.
    const float low = viewport.y + 200.0f;
    // Cells 310 wide from x 40, 35 apart: card centres and the gaps and margins between them.
    const std::vector<std::pair<std::string, float>> starts{
        {"on a card", viewport.x + 195.0f},
        {"between two cards", viewport.x + 367.0f},
        {"in the left margin", viewport.x + 18.0f},
        {"in the right margin", viewport.xMax() - 18.0f},
    };
    // Measured from the viewport's left edge, the first card spans 40 to 350 and the gap after it
    // 350 to 385. So 195 is the middle of a card, 367 lies in the gap, and 18 stops short of the
    // first card.
    for (const auto& [where, x] : starts) {
        SCOPED_TRACE(where);
        EXPECT_GT(DragUpFrom({x, low}), 0.01f);
    }
}

// How many cells the first row of a grid holds, as laid out on screen, and whether every cell
// of that row is inside the screen.
struct FirstRow {
    int cells = 0;
    // Starts true and is only ever lowered, so an empty grid reports 0 cells and true. That is why
    // the tests compare the cell count as well.
    bool onScreen = true;
};
// Relies on the children being ordered row by row. The first active cell sets the top edge, and
// the count ends at the first cell whose top differs by more than half a unit: tops of 1500, 1500,
// 1500 and 1130 give 3 cells.
FirstRow MeasureFirstRow(const GameObject& content) {
    FirstRow row;
    std::optional<float> top;
    for (const auto& cell : content.Children()) {
        // Inactive cells are passed over; one of them must neither set the top edge nor end the
        // row.
        if (!cell->ActiveSelf()) continue;
        const Rect bounds = cell->GetRectTransform()->WorldBounds();
        if (!top) top = bounds.yMax();
        if (std::abs(bounds.yMax() - *top) > 0.5f) break;
        ++row.cells;
        // Tests the left and right edges only, since a row that is too wide is the failure looked
        // for here.
        row.onScreen = row.onScreen && bounds.x >= 0.0f && bounds.xMax() <= static_cast<float>(Screen::Width());
    }
    return row;
}

// Thirty pictures and eight works.
class PictureSelectColumnsTest : public LobbyFixture {
protected:
    // Loads the lobby but leaves its views closed, so the test can choose a screen size before it
    // shows the panels.
    void SetUp() override {
        LobbyFixture::SetUp();
        UseCatalogueOf(30);
        for (int i = 0; i < 8; ++i) AddWork(1 + i, "work" + std::to_string(i));
        LoadLobby();
        UIManager::Instance()->CloseAllViews();
    }
};

TEST_F(PictureSelectColumnsTest, AWideWindowShowsMoreColumnsAndTurningBackRestoresThem) {
    // The two content objects are looked up once and measured at every size, so the same grids
    // have to be laid out anew each time.
    GameObject* panels = View<PictureSelectView>()->GetGameObject();
    GameObject* pictures = panels->FindChild("GalleryPanel")->FindChild("PictureScroll")->FindChild("Content");
    GameObject* works = panels->FindChild("MyWorkPanel")->FindChild("MyWorkScroll")->FindChild("Content");
    // The two middle sizes sit on either side of the switch: 1400 / 1040 is about 1.346, just
    // above 4:3, while 1200 / 900 is exactly 4:3 and keeps the portrait columns. The last row
    // repeats the first to show that the landscape columns do not stick.
    const struct {
        const char* what;
        int width, height;
        int galleryColumns, workColumns;
    } cases[] = {
        {"portrait phone", 1080, 1920, PictureSelectLayout::kGalleryColumns, PictureSelectLayout::kWorkColumns},
        {"16:9 window", 1600, 900, PictureSelectLayout::kLandscapeGalleryColumns, PictureSelectLayout::kLandscapeWorkColumns},
        {"just wider than 4:3", 1400, 1040, PictureSelectLayout::kLandscapeGalleryColumns, PictureSelectLayout::kLandscapeWorkColumns},
        {"4:3 stays portrait", 1200, 900, PictureSelectLayout::kGalleryColumns, PictureSelectLayout::kWorkColumns},
        {"back to the phone", 1080, 1920, PictureSelectLayout::kGalleryColumns, PictureSelectLayout::kWorkColumns},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The size is set before the panels are shown. The object lives for one pass of the loop,
        // so the reference size is back before the next case sets its own.
        testing::ScreenOfSize screen(c.width, c.height);
        ShowPictureSelect(false);
        const FirstRow gallery = MeasureFirstRow(*pictures);
        EXPECT_EQ(gallery.cells, c.galleryColumns);
        EXPECT_TRUE(gallery.onScreen);
        ShowPictureSelect(true);
        const FirstRow mine = MeasureFirstRow(*works);
        EXPECT_EQ(mine.cells, c.workColumns);
        EXPECT_TRUE(mine.onScreen);
    }
}

}  // namespace
}  // namespace hueleaf
