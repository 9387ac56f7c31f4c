/*
 * Passes user-dirs texts and a fixed home folder straight to PicturesFolder::FromUserDirs, so no
 * real file or environment is involved.
 */
#include <gtest/gtest.h>

#include "platform/system/PicturesFolder.h"

namespace hueleaf {
namespace {

// An entry counts only if it gives an absolute path or starts with $HOME as a whole word:
// $HOMEWORK/x is not expanded. Indentation, trailing blanks and escaped quotes are accepted, while
// a commented-out entry yields nothing.
TEST(PicturesFolderTest, ReadsThePicturesEntryOfTheUserDirsFile) {
    struct Case {
        const char* text;
        std::optional<std::filesystem::path> folder;
    };
    const std::filesystem::path home = "/home/ann";
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann/Pictures"},
        {"# comment\n  XDG_PICTURES_DIR=\"$HOME/Bilder\"  \n", "/home/ann/Bilder"},
        {"XDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", "/home/ann/My \"Pics\""},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},   // the home folder itself: switched off
        {"XDG_PICTURES_DIR=\"$HOME\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=relative/path\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
        {"#XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PicturesFolder::FromUserDirs(c.text, home), c.folder) << c.text;
    }
}

}  // namespace
}  // namespace hueleaf
