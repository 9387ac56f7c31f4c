/*
 * Saves images as PNG files in album folders below a pictures folder and guards which paths may be
 * used. The fixture's Save wraps the callback interface and returns the outcome as a value, and
 * ReadPng decodes the written file for comparison. Failures are checked in three places: the
 * callback's result, the disk and the journal. The last test covers the way back, from a saved
 * path to the folder that may be opened and the text that describes it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/JournalEntry.h"
#include "platform/services/Services.h"
#include "platform/system/DesktopPhotoAlbum.h"
#include "tests/platform/ReadPng.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

using testing::ReadPng;
using testing::TempFolder;

// The channels follow x, y and both, so swapped rows, columns or channels would show up in a
// comparison. At 7 x 5 the largest values are 120, 160 and 255, so nothing wraps around in a byte.
RgbImage Gradient(int width, int height) {
    RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.Pixels.push_back(static_cast<std::uint8_t>(x * 20));
            image.Pixels.push_back(static_cast<std::uint8_t>(y * 40));
            image.Pixels.push_back(static_cast<std::uint8_t>(255 - x - y));
        }
    }
    return image;
}

struct Result {
    bool success = false;
    std::string path;
    // Counted so that a callback that is missing or runs twice is noticed.
    int calls = 0;
};

class DesktopPhotoAlbumTest : public ::testing::Test {
protected:
    Result Save(const RgbImage& image, const std::string& album, const std::string& name) {
        Result result;
        // The callback writes to a local by reference, so this relies on SaveImage calling it
        // before it returns.
        saver.SaveImage(image, album, name, [&](bool success, const std::string& path) {
            result.success = success;
            result.path = path;
            ++result.calls;
        });
        return result;
    }
    Services services;
    // Declared before the saver, which is initialised from its path.
    TempFolder pictures;
    DesktopPhotoAlbum saver{pictures.Path()};
};

TEST_F(DesktopPhotoAlbumTest, WritesThePixelsAsPngInTheAlbumFolder) {
    const RgbImage image = Gradient(7, 5);
    const Result result = Save(image, "HueleafGallery", "417.png");
    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.calls, 1);
    EXPECT_EQ(result.path, (pictures / "HueleafGallery" / "417.png").string());
    const RgbImage read = ReadPng(result.path);
    EXPECT_EQ(read.Width, 7);
    EXPECT_EQ(read.Height, 5);
    EXPECT_EQ(read.Pixels, image.Pixels) << "top row first, RGB order";
}

TEST_F(DesktopPhotoAlbumTest, ClashNeverOverwritesAndReportsTheNameReallyUsed) {
    std::filesystem::create_directories(pictures / "HueleafGallery");
    // The temporary stream closes here, so the file is complete before the first save looks at the
    // name.
    std::ofstream(pictures / "HueleafGallery" / "0.png") << "the player's earlier export";

    const Result first = Save(Gradient(2, 2), "HueleafGallery", "0.png");
    // Now both 0.png and 0-1.png are taken, so the number goes up to 2.
    const Result second = Save(Gradient(3, 3), "HueleafGallery", "0.png");
    ASSERT_TRUE(first.success);
    ASSERT_TRUE(second.success);
    EXPECT_EQ(first.path, (pictures / "HueleafGallery" / "0-1.png").string());
    EXPECT_EQ(second.path, (pictures / "HueleafGallery" / "0-2.png").string());
    std::ifstream kept(pictures / "HueleafGallery" / "0.png");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "the player's earlier export");
    // The second image is 3 wide and the first 2, so the width shows which one went into this
    // file.
    EXPECT_EQ(ReadPng(second.path).Width, 3);
}

TEST_F(DesktopPhotoAlbumTest, RequestsThatCannotBeSavedFailWithoutWritingAnything) {
    struct Case {
        const char* what;
        RgbImage image;
        std::string album;
        std::string name;
    };
    RgbImage wrongSize = Gradient(4, 4);
    // 4 x 4 pixels need 48 bytes; with 47 left, a writer that trusted the size would read past the
    // end.
    wrongSize.Pixels.pop_back();
    const Case cases[] = {
        {"path in the file name", Gradient(2, 2), "HueleafGallery", "../escape.png"},
        {"path in the album name", Gradient(2, 2), "../outside", "1.png"},
        {"parent album", Gradient(2, 2), "..", "1.png"},
        {"not a png name", Gradient(2, 2), "HueleafGallery", "1.jpg"},
        {"empty image", RgbImage{}, "HueleafGallery", "1.png"},
        {"pixels do not match the size", wrongSize, "HueleafGallery", "1.png"},
    };
    for (const Case& c : cases) {
        const Result result = Save(c.image, c.album, c.name);
        EXPECT_FALSE(result.success) << c.what;
        // A refused request still has to answer exactly once, or its caller would wait for good.
        EXPECT_EQ(result.calls, 1) << c.what;
        EXPECT_TRUE(result.path.empty()) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(pictures.Path().parent_path() / "escape.png"));
    EXPECT_FALSE(std::filesystem::exists(pictures / "HueleafGallery" / "1.png"));
    // One error for each case, since the cases share this fixture's journal.
    EXPECT_EQ(services.GetJournal().Find("log", "Error").size(), std::size(cases));
}

TEST_F(DesktopPhotoAlbumTest, FolderThatCannotBeMadeIsAFailure) {
    // A plain file already has the folder's name, so the folder cannot be created.
    std::ofstream(pictures / "HueleafGallery") << "a file where the album folder should be";
    const Result result = Save(Gradient(2, 2), "HueleafGallery", "5.png");
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.path.empty());
}

// Only the folder of a file inside the album's own pictures folder is ever handed to the file
// manager: a path from anywhere else (or one climbing out with "..") is refused.
TEST_F(DesktopPhotoAlbumTest, OpensOnlyFoldersInsideItsPicturesFolder) {
    const Result saved = Save(Gradient(2, 2), "HueleafGallery", "3.png");
    ASSERT_TRUE(saved.success);
    struct Case {
        std::string path;
        std::filesystem::path folder;
    };
    // The second path starts inside the pictures folder, but its two ".." steps lead to the folder
    // above it. Comparing the text's beginning would accept it; the path has to be normalised
    // first. An empty folder means refused.
    const Case cases[] = {
        {saved.path, pictures / "HueleafGallery"},
        {(pictures / "HueleafGallery" / ".." / ".." / "x.png").string(), {}},
        {"/etc/passwd", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopPhotoAlbum::FolderInside(pictures.Path(), c.path), c.folder.lexically_normal()) << c.path;
    EXPECT_FALSE(saver.OpenFolder("/etc/passwd"));
    // The text is "In " and a place of at most kPlaceLength characters. A long temporary path may
    // be shortened, but the album's name at its end has to remain.
    const std::string place = saver.PlaceOf(saved.path);
    EXPECT_LE(place.size(), std::string("In ").size() + DesktopPhotoAlbum::kPlaceLength) << place;
    EXPECT_NE(place.find("/HueleafGallery"), std::string::npos) << place;
}

}  // namespace
}  // namespace hueleaf
