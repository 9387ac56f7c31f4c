/*
 * Pins the rules for file names in a picture album: how a clashing name is numbered, and which
 * album and file names are let through.
 */
#include <gtest/gtest.h>

#include "platform/AlbumNames.h"

namespace hueleaf {
namespace {

TEST(AlbumNamesTest, ClashCandidatesNumberTheStemAndKeepTheExtension) {
    EXPECT_EQ(AlbumNames::Candidate("417.png", 0), "417.png");
    EXPECT_EQ(AlbumNames::Candidate("417.png", 1), "417-1.png");
    EXPECT_EQ(AlbumNames::Candidate("417.png", 12), "417-12.png");
    // The last dot starts the extension, so the stem here is "a.b" and the number goes after it.
    EXPECT_EQ(AlbumNames::Candidate("a.b.png", 2), "a.b-2.png");
}

TEST(AlbumNamesTest, OnlyPlainPngNamesAreAccepted) {
    struct Case {
        const char* album;
        const char* file;
        bool accepted;
    };
    // The extension matches in either case, a bare "png" is not enough, and a slash in either name
    // is refused.
    const Case cases[] = {
        {"HueleafGallery", "0.png", true},   {"HueleafGallery", "998.PNG", true},
        {"HueleafGallery", "a/b.png", false}, {"HueleafGallery", "..", false},
        {"", "1.png", false},                 {"Hue/leaf", "1.png", false},
        {"HueleafGallery", "1.png\n", false},
        {"HueleafGallery", "1.bmp", false},   {"HueleafGallery", "png", false},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(AlbumNames::Accepts(c.album, c.file, reason), c.accepted) << c.album << " / " << c.file;
    }
}

}  // namespace
}  // namespace hueleaf
