/*
 * Checks that miniatures of saved works are kept in a data folder from one lobby visit to the
 * next, and that a kept one is refused once it no longer fits. The format test runs Encode and
 * Decode alone on a made-up buffer. The fixture tests drive the real list, where cells in view
 * build a picture, snapshot it and leave a file behind. The cache's folder is static state, so it
 * is set before a lobby is loaded and cleared in TearDown.
 */
#include "game/lobby/MiniatureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/ScrollRect.h"
#include "game/lobby/MiniatureSnapshot.h"
#include "game/lobby/MyWorkUIItem.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/PictureUIItem.h"
#include "tests/game/lobby/LobbyFixture.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

// Fills a buffer of four bytes per pixel in cycles of 97: 60 bytes of 0xFF, then 37 holding the
// low byte of their own index. Index 60 gives 60, index 97 gives 0xFF again, and index 355 (64
// into its cycle) gives 355 - 256 = 99.
PixelBuffer Pixels(int width, int height) {
    PixelBuffer pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.stride = width * 4;
    pixels.format = PixelFormat::Argb32Premultiplied;
    pixels.bytes.resize(static_cast<std::size_t>(width * height * 4));
    // Flat runs with an edge of varied pixels, as a drawn miniature has.
    for (std::size_t i = 0; i < pixels.bytes.size(); ++i) pixels.bytes[i] = i % 97 < 60 ? 0xFF : static_cast<std::uint8_t>(i);
    return pixels;
}

TEST(MiniatureCacheFormat, RoundTripsAndRefusesDamagedOrStaleBytes) {
    const PixelBuffer pixels = Pixels(13, 7);
    const std::vector<std::uint8_t> bytes = MiniatureCache::Encode(42, pixels);
    const auto read = MiniatureCache::Decode(bytes, 42);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, 13);
    EXPECT_EQ(read->height, 7);
    EXPECT_EQ(read->bytes, pixels.bytes);

    // The number passed to Decode has to match the one given to Encode; intact bytes read under
    // another number yield no value.
    EXPECT_FALSE(MiniatureCache::Decode(bytes, 43).has_value()) << "drawn for other colours";
    struct Damage {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Damage> damages = {{"empty", {}}, {"cut short", {bytes.begin(), bytes.end() - 3}}};
    // Each pass copies the whole encoding and changes one byte of the copy. XOR with a non-zero
    // value cannot leave a byte as it was, so every entry is really damaged.
    for (std::size_t at : {std::size_t{0}, std::size_t{17}, std::size_t{25}, bytes.size() - 2}) {
        Damage flipped{"flipped byte", bytes};
        flipped.bytes[at] ^= 0x5A;
        damages.push_back(flipped);
    }
    for (const Damage& damage : damages) EXPECT_FALSE(MiniatureCache::Decode(damage.bytes, 42).has_value()) << damage.name;
}

class MiniatureCacheTest : public testing::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        MiniatureCache::SetDataFolder(folder);
        UseCatalogueOf(6);
        // Set to true, this flag keeps the first-open screen from covering the list; cells under
        // another screen are not snapped.
        DataManager::Instance()->GameData()->IsFirstOpen = true;
        // Forty works share six catalogue pictures: work 0 and work 6 both have ID 1. Their names
        // differ, which lets each have a file of its own.
        for (int i = 0; i < 40; ++i) AddWork(1 + i % 6, "work" + std::to_string(i));
        HandOver().IsShowMyWork = true;
    }
    void TearDown() override {
        MiniatureCache::SetDataFolder({});
        LobbyFixture::TearDown();
    }
    // Builds a new lobby on each call, so views and cells taken from an earlier call must not be
    // used after it.
    PictureSelectView* OpenMyWorks() {
        LoadLobby();
        auto* view = View<PictureSelectView>();
        view->Show();
        return view;
    }
    // Whether the cell's picture copy has been made.
    static bool HasPicture(const MyWorkUIItem& item) {
        // Looks the copy up by child name because asking the cell through GetPicture would make
        // the picture and spoil the count.
        const std::string name = "Picture" + std::to_string(item.Data()->ConfigID);
        return item.GetGameObject()->FindChild("PictureContainer")->FindChild(name) != nullptr;
    }
    static int Built(const PictureSelectView& view) {
        int built = 0;
        for (const auto& item : view.MyWorkUIItems()) built += HasPicture(*item.Get());
        return built;
    }
    hueleaf::testing::TempFolder scratch;
    const std::filesystem::path folder = scratch.Path();
};

TEST_F(MiniatureCacheTest, OnlyCellsInViewMakeTheirPictureAndTheNextVisitShowsWhatWasKept) {
    PictureSelectView* view = OpenMyWorks();
    ASSERT_EQ(view->MyWorkUIItems().size(), 40u) << "every saved work has its cell";
    Frames(4);
    const int firstVisit = Built(*view);
    EXPECT_GT(firstVisit, 0);
    EXPECT_LT(firstVisit, 40) << "cells below the fold make no picture copy";
    int snapped = 0;
    for (const auto& item : view->MyWorkUIItems()) snapped += item->GetComponent<MiniatureSnapshot>()->IsTaken();
    EXPECT_GT(snapped, 0);
    std::size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "miniatures")) kept += entry.is_regular_file();
    EXPECT_EQ(kept, static_cast<std::size_t>(snapped)) << "each snapped cell is kept for the next visit";

    // The lobby is built anew on the next visit: the kept cells show their image, no picture; only
    // the row seen in part below them (shown, never snapped) makes its pictures again.
    view = OpenMyWorks();
    Frames(4);
    // Snapped cells now come from their files, which leaves the cells that were shown but not
    // snapped. With 9 built and 6 snapped on the first visit, 3 are built here.
    EXPECT_EQ(Built(*view), firstVisit - snapped);
    int shown = 0;
    for (const auto& item : view->MyWorkUIItems()) shown += item->GetComponent<MiniatureSnapshot>()->IsTaken();
    EXPECT_EQ(shown, snapped);
    // Asked for, the picture is made, painted and hidden behind the kept image.
    MyWorkUIItem* first = view->MyWorkUIItems().front().Get();
    ASSERT_NE(first->GetPicture(), nullptr);
    EXPECT_FALSE(first->GetPicture()->GetGameObject()->ActiveSelf());
}

TEST_F(MiniatureCacheTest, CellsFarOutOfViewLetGoOfTheirPixelsAndPictureAndShowTheKeptOnesOnReturn) {
    PictureSelectView* view = OpenMyWorks();
    Frames(4);
    MyWorkUIItem* first = view->MyWorkUIItems().front().Get();
    auto* snapshot = first->GetComponent<MiniatureSnapshot>();
    ASSERT_TRUE(snapshot->IsTaken());
    auto* scroll = view->GetGameObject()->FindChild("MyWorkPanel")->FindChild("MyWorkScroll")->GetComponent<ScrollRect>();
    // Vertical position 0 is the end of the list and 1 its top, so this moves the first cell far
    // out of view.
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    Frames(3);
    EXPECT_FALSE(snapshot->IsTaken());
    EXPECT_FALSE(HasPicture(*first));
    EXPECT_EQ(first->GetGameObject()->FindChild("PictureContainer")->FindChild("Snapshot"), nullptr);
    EXPECT_TRUE(view->MyWorkUIItems().back()->GetComponent<MiniatureSnapshot>()->IsTaken()) << "the end is in view";

    scroll->SetNormalizedPosition({0.0f, 1.0f});
    Frames(3);
    EXPECT_TRUE(snapshot->IsTaken()) << "back in view, from the kept file";
    EXPECT_FALSE(HasPicture(*first));
}

TEST_F(MiniatureCacheTest, ChangedColoursOrDamagedFilesMeanTheCellIsDrawnAfresh) {
    OpenMyWorks();
    Frames(4);
    // Work 0 is repainted, and the kept file of work 1 is damaged.
    DataManager::Instance()->GetMyWorkDatas()[0]->LayerDatas.push_back({1, "FF0000", {}, {}});
    {
        // The enclosing block closes the stream, so the bad bytes are on disk before the lobby is
        // opened again.
        std::ofstream damaged(folder / "miniatures" / "work-work1.mini", std::ios::binary | std::ios::trunc);
        damaged << "not a miniature";
    }
    PictureSelectView* view = OpenMyWorks();
    Frames(4);
    // Cells follow the order of the saved works, so the index picks the work; cell 2 is the
    // untouched one to compare with.
    const auto built = [&](std::size_t cell) { return HasPicture(*view->MyWorkUIItems()[cell].Get()); };
    EXPECT_TRUE(built(0)) << "new colours, new miniature";
    EXPECT_TRUE(built(1)) << "a damaged file is drawn again";
    EXPECT_FALSE(built(2)) << "an unchanged kept miniature is shown as it is";
}

}  // namespace
}  // namespace hueleaf
