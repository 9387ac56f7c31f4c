/*
 * Checks the percentage sticker on lobby cells: first the label arithmetic on plain counts, then
 * the stickers of a loaded lobby. Layer colours are written into the picture data and the works
 * before LoadLobby, and the tests then find each cell by picture ID and read its sticker. Gallery
 * cells and work cells take their progress from separate records, so the same picture can show two
 * different values.
 */
#include "game/lobby/ProgressBadge.h"

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/MyWorkData.h"
#include "game/data/PictureData.h"
#include "game/lobby/MyWorkUIItem.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/PictureUIItem.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

// `coloured` red layers followed by white ones, `total` in all.
std::vector<LayerData> Layers(int coloured, int total) {
    std::vector<LayerData> layers;
    // Layers(3, 12) gives indices 0 to 2 red and 3 to 11 white, which makes 3 of 12 coloured, or
    // 25%.
    for (int i = 0; i < total; ++i) layers.push_back({i, i < coloured ? "FF0000" : "FFFFFF", ColorType::Normal, OverlayType::Normal});
    return layers;
}

// The label takes the whole part of the percentage: 1 of 48 is 2.08, so 2%, and 120 of 121 is
// 99.17, so 99%. Rounding up would show 100% with a region still open.
TEST(ProgressBadgeLabelTest, RoundsDownSoThatAHundredMeansEveryRegion) {
    struct Case {
        LayerColouring::Count count;
        const char* label;
    };
    const Case cases[] = {{{1, 48}, "2%"}, {{3, 48}, "6%"}, {{1, 3}, "33%"}, {{2, 3}, "66%"},
                          {{120, 121}, "99%"}, {{121, 121}, "100%"}, {{7, 7}, "100%"}};
    for (const Case& c : cases)
        EXPECT_EQ(ProgressBadge::LabelOf(c.count), c.label) << c.count.Coloured << " of " << c.count.Total;
}

class ProgressBadgeTest : public LobbyFixture {
protected:
    // The sticker of a cell: shown or not, and its text and tint when shown.
    struct Sticker {
        bool shown = false;
        std::string label;
        Color tint;
    };
    // Whether the sticker reaches into the miniature's container, whose frame pixels the cell
    // keeps as its miniature.
    static bool Overlaps(const GameObject& cell) {
        // Both rectangles are taken in world space, since the two objects have separate local
        // frames.
        const Rect sticker = cell.FindChild("ProgressBadge")->GetRectTransform()->WorldBounds();
        const Rect picture = cell.FindChild("PictureContainer")->GetRectTransform()->WorldBounds();
        // Two rectangles overlap only if their spans cross on both axes. The comparisons are
        // strict, so touching edges do not count.
        return sticker.x < picture.xMax() && picture.x < sticker.xMax() && sticker.y < picture.yMax() &&
               picture.y < sticker.yMax();
    }
    static Sticker StickerOf(const GameObject& cell) {
        // The label is read even when the sticker is inactive, so callers check shown before they
        // use the text.
        const GameObject* face = cell.FindChild("ProgressBadge");
        const auto* image = face->GetComponent<Image>();
        return {face->ActiveSelf(), face->FindChild("Label")->GetComponent<Text>()->GetText(), image->GetColor()};
    }
};

TEST_F(ProgressBadgeTest, GalleryAndWorkCellsShowTheirProgressOnlyOnceSomethingIsColoured) {
    UseCatalogueOf(4);
    // Picture 1 untouched (no record layers), 2 begun, 3 all white (coloured, then reset), 4 done.
    DataManager::Instance()->GetCurrentPictureData(2)->LayerDatas = Layers(3, 12);
    DataManager::Instance()->GetCurrentPictureData(3)->LayerDatas = Layers(0, 12);
    DataManager::Instance()->GetCurrentPictureData(4)->LayerDatas = Layers(12, 12);
    // This work has 6 of 12 layers coloured while the gallery's picture 2 has 3 of 12, so a cell
    // reading the wrong record would show 25% instead of 50%.
    AddWork(2, "begun")->LayerDatas = Layers(6, 12);
    // Layers exist but all are white, so this work counts as not begun and gets no sticker.
    AddWork(1, "blank")->LayerDatas = Layers(0, 12);
    LoadLobby();
    ShowPictureSelect(false);

    struct Case {
        int pictureId;
        bool shown;
        const char* label;
    };
    const Case gallery[] = {{1, false, ""}, {2, true, "25%"}, {3, false, ""}, {4, true, "100%"}};
    std::vector<Color> tints;
    for (const Case& c : gallery) {
        // Cells are found by picture ID rather than by position, and empty entries in the list are
        // passed over.
        const PictureUIItem* cell = nullptr;
        for (const auto& item : View<PictureSelectView>()->PictureUIItems())
            if (item && item->GetPicture()->ID() == c.pictureId) cell = item.Get();
        // Stops the test here, since the next line dereferences the cell.
        ASSERT_NE(cell, nullptr) << "picture " << c.pictureId;
        const Sticker sticker = StickerOf(*cell->GetGameObject());
        EXPECT_EQ(sticker.shown, c.shown) << "picture " << c.pictureId;
        if (c.shown) {
            EXPECT_EQ(sticker.label, c.label) << "picture " << c.pictureId;
            tints.push_back(sticker.tint);
            // An overlapping sticker would end up in the pixels kept as the miniature.
            EXPECT_FALSE(Overlaps(*cell->GetGameObject())) << "picture " << c.pictureId;
        }
    }
    // Only pictures 2 and 4 show a sticker, so the list holds the tint of the 25% one and then
    // that of the 100% one.
    ASSERT_EQ(tints.size(), 2u);
    EXPECT_NE(tints[0], tints[1]) << "a finished picture's sticker has its own tint";

    // Switches to the works panel before its cells are read.
    ShowPictureSelect(true);
    const Case works[] = {{2, true, "50%"}, {1, false, ""}};
    const auto& cells = View<PictureSelectView>()->MyWorkUIItems();
    for (const Case& c : works) {
        const MyWorkUIItem* cell = nullptr;
        for (const auto& item : cells)
            if (item && item->Data()->ConfigID == c.pictureId) cell = item.Get();
        ASSERT_NE(cell, nullptr) << "work of picture " << c.pictureId;
        const Sticker sticker = StickerOf(*cell->GetGameObject());
        EXPECT_EQ(sticker.shown, c.shown) << "work of picture " << c.pictureId;
        if (c.shown) {
            EXPECT_EQ(sticker.label, c.label);
        }
    }
}

}  // namespace
}  // namespace hueleaf
