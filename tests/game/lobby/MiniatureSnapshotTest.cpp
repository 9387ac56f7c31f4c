#include "game/lobby/MiniatureSnapshot.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/PictureUIItem.h"
#include "game/lobby/SettingsView.h"
#include "game/painting/Picture.h"
#include "engine/draw/Sprite.h"
#include "tests/game/lobby/LobbyFixture.h"
#include "tests/game/scenes/ScreenOfSize.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

TEST(MiniatureSnapshotPixels, WorldRectanglesCoverTheirWholePixelsInFrameRows) {
    struct Case {
        Rect world;
        PixelRect pixels;
    };
    const Case cases[] = {
        {{100.0f, 200.0f, 300.0f, 400.0f}, {100, 1920 - 600, 300, 400}},
        {{10.5f, 20.25f, 100.0f, 50.5f}, {10, 1920 - 71, 101, 51}},
        {{0.0f, 1820.0f, 80.0f, 100.0f}, {0, 0, 80, 100}},
    };
    for (const Case& c : cases) {
        const PixelRect got = MiniatureSnapshot::FramePixels(c.world, 1920);
        EXPECT_EQ(got.x, c.pixels.x);
        EXPECT_EQ(got.y, c.pixels.y);
        EXPECT_EQ(got.width, c.pixels.width);
        EXPECT_EQ(got.height, c.pixels.height);
    }
}

class MiniatureSnapshotTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        UseCatalogueOf(20);
        // The tutorial is done, so the first-open screen does not cover the list.
        DataManager::Instance()->GameData()->IsFirstOpen = true;
        LoadLobby();
        view = View<PictureSelectView>();
    }
    int Taken() {
        int taken = 0;
        for (const auto& item : view->PictureUIItems()) taken += item->GetComponent<MiniatureSnapshot>()->IsTaken();
        return taken;
    }
    PictureSelectView* view = nullptr;
};

TEST_F(MiniatureSnapshotTest, CellsFullyInViewAreSnappedOnceAndTheRestWait) {
    Frames(3);
    EXPECT_EQ(Taken(), 0) << "nothing is snapped while the screen is hidden";
    view->Show();
    Frames(3);
    const int firstPass = Taken();
    EXPECT_GT(firstPass, 0);
    EXPECT_LT(firstPass, 20) << "cells below the fold are not in view yet";
    for (const auto& item : view->PictureUIItems()) {
        const bool taken = item->GetComponent<MiniatureSnapshot>()->IsTaken();
        EXPECT_EQ(item->GetPicture()->GetGameObject()->ActiveSelf(), !taken) << "the picture hides behind its snapshot";
    }
    // Scrolled to the end, the remaining cells come into view and are snapped in turn.
    auto* scroll = view->GetGameObject()->FindChild("GalleryPanel")->FindChild("PictureScroll")->GetComponent<ScrollRect>();
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    Frames(3);
    EXPECT_GT(Taken(), firstPass);
}

// A row half under the grid's lower edge (as rows first appear under the banner on a wide
// window) shows its pictures; they are not left blank until the row is in view whole.
TEST_F(MiniatureSnapshotTest, CellsPartlyInViewShowTheirPictures) {
    view->Show();
    Frames(3);
    auto* scroll = view->GetGameObject()->FindChild("GalleryPanel")->FindChild("PictureScroll")->GetComponent<ScrollRect>();
    const Rect viewport = scroll->GetRectTransform()->WorldBounds();
    int straddling = 0;
    for (const auto& item : view->PictureUIItems()) {
        const Rect cell = item->GetGameObject()->FindChild("PictureContainer")->GetRectTransform()->WorldBounds();
        if (!(cell.y < viewport.y && cell.yMax() > viewport.y)) continue;
        ++straddling;
        EXPECT_NE(item->GetGameObject()->FindChild("PictureContainer")->GetComponentInChildren<Picture>(), nullptr);
        EXPECT_FALSE(item->GetComponent<MiniatureSnapshot>()->IsTaken()) << "a cell seen in part is not snapped";
    }
    EXPECT_GT(straddling, 0) << "the fixture has a row across the grid's lower edge";
}

// After the window grows the snapshots are read again at the new size: a snapshot drawn scaled up
// would stay blurry.
TEST_F(MiniatureSnapshotTest, AGrownWindowGetsItsMiniaturesReadAgainAtItsSize) {
    view->Show();
    Frames(3);
    ASSERT_GT(Taken(), 0);
    const testing::ScreenOfSize grown(1620, 2880);
    Frames(6);
    int checked = 0;
    for (const auto& item : view->PictureUIItems()) {
        if (!item->GetComponent<MiniatureSnapshot>()->IsTaken()) continue;
        GameObject* container = item->GetGameObject()->FindChild("PictureContainer");
        const Image* snapshot = container->FindChild("Snapshot")->GetComponent<Image>();
        EXPECT_NEAR(static_cast<float>(snapshot->GetSprite()->Width()), container->GetRectTransform()->WorldBounds().width, 2.0f);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// Under another screen (a dialog, a toast) the cells in view show their pictures, made as they
// came into view; only the snapshots, which would catch the screen above, wait.
TEST_F(MiniatureSnapshotTest, NothingIsSnappedUnderAnotherScreenYetThePicturesShow) {
    view->Show();
    View<SettingsView>()->Show();
    Frames(4);
    EXPECT_EQ(Taken(), 0);
    int made = 0;
    for (const auto& item : view->PictureUIItems())
        made += item->GetGameObject()->FindChild("PictureContainer")->GetComponentInChildren<Picture>() != nullptr;
    EXPECT_GT(made, 0);
    View<SettingsView>()->Hide();
    Frames(3);
    EXPECT_GT(Taken(), 0);
}

// A layer drawn above every screen that is no screen of the game: the ad network's banner strip
// across the bottom, or its full-screen ad. A cell under it keeps its picture; a snapshot would
// keep the ad's pixels for good.
GameObject* AddOverlay(float bottom, float height) {
    GameObject* root = GameObject::Create("AdOverlay");
    root->AddComponent<Canvas>()->SetSortingOrder(900);
    Image* strip = GameObject::Create("Strip", root)->AddComponent<Image>();
    RectTransform& rect = *strip->GetRectTransform();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, bottom});
    return root;
}

TEST_F(MiniatureSnapshotTest, CellsUnderAnAdLayerKeepTheirPicturesAndTheRestAreSnapped) {
    struct Case {
        const char* what;
        float bottom, height;
        bool someSnapped;
    };
    const Case cases[] = {
        {"a banner over the lower half", 0.0f, 960.0f, true},
        {"a full-screen ad", 0.0f, 1920.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadLobby();
        view = View<PictureSelectView>();
        GameObject* overlay = AddOverlay(c.bottom, c.height);
        view->Show();
        Frames(4);
        EXPECT_EQ(Taken() > 0, c.someSnapped);
        for (const auto& item : view->PictureUIItems()) {
            if (!item->GetComponent<MiniatureSnapshot>()->IsTaken()) continue;
            const Rect cell = item->GetGameObject()->FindChild("PictureContainer")->GetRectTransform()->WorldBounds();
            EXPECT_GE(cell.y, c.bottom + c.height) << "a cell under the ad layer was snapped";
        }
        Object::Destroy(overlay);
        Frames(3);
        EXPECT_GT(Taken(), 0) << "once the ad layer is gone the cells are snapped";
    }
}

}  // namespace
}  // namespace hueleaf
