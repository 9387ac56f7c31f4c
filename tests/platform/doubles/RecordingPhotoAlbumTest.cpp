/*
 * Saves one tiny picture three times through Services, the last time with the recording album told
 * to fail, and checks that the callback's answers, the images kept and the journal agree.
 */
#include <gtest/gtest.h>

#include "platform/JournalEntry.h"
#include "platform/doubles/RecordingPhotoAlbum.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

TEST(RecordingPhotoAlbumTest, KeepsImagesUnderFreeNamesAndFailsWhenTold) {
    Services services;
    auto& album = services.Install(std::make_unique<RecordingPhotoAlbum>());
    const RgbImage image{1, 1, {10, 20, 30}};
    std::vector<std::pair<bool, std::string>> results;
    // The results are counted right after the third call, so each callback has to have run by
    // then.
    const auto record = [&](bool success, const std::string& path) { results.emplace_back(success, path); };

    services.Album().SaveImage(image, "HueleafGallery", "5.png", record);
    services.Album().SaveImage(image, "HueleafGallery", "5.png", record);
    album.SetSucceeds(false);
    services.Album().SaveImage(image, "HueleafGallery", "6.png", record);

    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], std::make_pair(true, std::string("HueleafGallery/5.png")));
    // The name is taken by the first save, so a number goes in before the extension.
    EXPECT_EQ(results[1], std::make_pair(true, std::string("HueleafGallery/5-1.png")));
    EXPECT_EQ(results[2], std::make_pair(false, std::string()));
    // The failed save keeps no image: three calls leave two.
    ASSERT_EQ(album.Saved().size(), 2u);
    EXPECT_EQ(album.Saved()[1].Image.Pixels, image.Pixels);

    const auto outcomes = services.GetJournal().Find("album", "SaveImageResult");
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[1].Args, nlohmann::ordered_json::array({true, "HueleafGallery/5-1.png"}));
    // The request is journaled with the name as asked, not as saved.
    EXPECT_EQ(services.GetJournal().Find("album", "SaveImage")[0].Args,
              nlohmann::ordered_json::array({"HueleafGallery", "5.png", 1, 1}));
}

}  // namespace
}  // namespace hueleaf
