/*
 * Exercises exporting the part of the screen under a rectangle to the photo album. The plain tests
 * check the static helpers for size, read area, file name and log line on fixed numbers. The
 * fixture draws a red square over the lobby and attaches the shooter to it; a test then calls
 * Capture and runs a frame, because the export happens at the end of that frame and not inside the
 * call. Results are read from the album double, the message view, the log and the service journal.
 */
#include "game/lobby/ScreenShooter.h"

#include <set>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/lobby/MessageView.h"
#include "game/lobby/PreviewPictureView.h"
#include "platform/JournalEntry.h"
#include "platform/sdl/FrameBufferCapture.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

TEST(ScreenShooterGeometry, SizeIsTheCornerSpanWhateverTheirOrder) {
    struct Case {
        Vector2 size;
        Vector3 scale;
    };
    // Negative scales swap the corners, so a signed difference would come out as -600.6 in the
    // second case. The third mirrors and stretches: 300 * |-2| gives a width of 600, while the
    // height stays 100.
    for (const Case& c : {Case{{600.6f, 400.4f}, {1, 1, 1}}, Case{{600.6f, 400.4f}, {-1, -1, 1}},
                          Case{{300.0f, 100.0f}, {-2, 1, 1}}}) {
        auto rect = GameObject::CreateTemplate("Rect");
        rect->GetRectTransform()->SetSizeDelta(c.size);
        rect->GetRectTransform()->SetLocalScale(c.scale);
        const auto [w, h] = ScreenShooter::GetRectRealResolution(*rect->GetRectTransform());
        EXPECT_NEAR(w, c.size.x * std::abs(c.scale.x), 1e-3);
        EXPECT_NEAR(h, c.size.y * std::abs(c.scale.y), 1e-3);
    }
}

TEST(ScreenShooterGeometry, ReadAreaIsCentredOnTheRectangle) {
    // The centre minus half the size gives the origin: 540 - 300.3 = 239.7 and 960 - 200.2 =
    // 759.8. The fractions are kept, not rounded to whole pixels.
    const Rect area = ScreenShooter::ReadArea({540.0f, 960.0f}, 600.6f, 400.4f);
    EXPECT_NEAR(area.x, 239.7f, 1e-3);
    EXPECT_NEAR(area.y, 759.8f, 1e-3);
    EXPECT_NEAR(area.width, 600.6f, 1e-3);
    EXPECT_NEAR(area.height, 400.4f, 1e-3);
}

TEST(ScreenShooterNames, FileNumberHasNoLeadingZeros) {
    EXPECT_EQ(ScreenShooter::FileName(0), "0.png");
    EXPECT_EQ(ScreenShooter::FileName(7), "7.png");
    EXPECT_EQ(ScreenShooter::FileName(998), "998.png");
    EXPECT_EQ(ScreenShooter::ResultLogLine(true, "album/3.png"), "Media save result: True album/3.png");
    // With an empty path the line still ends in the separating space.
    EXPECT_EQ(ScreenShooter::ResultLogLine(false, ""), "Media save result: False ");
}

class ScreenShooterTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        RenderSystem& render = RenderSystem::Current();
        static_cast<void>(render);
        UseCatalogueOf(1);
        LoadLobby();
        // A red square of 200 x 100 centred at (300, 500) on a screen-sized canvas.
        GameObject* canvas = GameObject::Create("TestCanvas");
        // The high sorting order draws this canvas over the lobby's own, so the lobby cannot cover
        // the red pixels that are checked later.
        canvas->AddComponent<Canvas>()->SetSortingOrder(100);
        square = GameObject::Create("Square", canvas)->AddComponent<Image>();
        square->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        RectTransform* rect = square->GetRectTransform();
        rect->SetSizeDelta({200.0f, 100.0f});
        rect->SetPosition({300.0f, 500.0f, 0.0f});
        shooter = square->GetGameObject()->AddComponent<ScreenShooter>();
        shooter->SetRect(rect);
        shooter->SetCapture(FrameBufferCapture::OfRenderedFrame());
        // One frame passes with the square in place before a test asks for a capture.
        Frames(1);
    }
    Image* square = nullptr;
    ScreenShooter* shooter = nullptr;
};

TEST_F(ScreenShooterTest, SavesTheDrawnRectangleAndSaysSoOnlyAfterTheAlbumAnswers) {
    shooter->Capture();
    EXPECT_TRUE(album->Saved().empty()) << "the capture waits for the end of the frame";
    Frames(1);
    ASSERT_EQ(album->Saved().size(), 1u);
    const RgbImage& image = album->Saved()[0].Image;
    ASSERT_EQ(image.Width, 200);
    ASSERT_EQ(image.Height, 100);
    // Pixels are packed as three bytes with red first, so i / 3 turns a byte offset into a pixel
    // number for the failure message.
    for (std::size_t i = 0; i < image.Pixels.size(); i += 3) {
        ASSERT_EQ(image.Pixels[i], 255) << "pixel " << i / 3;
        ASSERT_EQ(image.Pixels[i + 1], 0) << "pixel " << i / 3;
    }
    const std::string& path = album->Saved()[0].Path;
    // rfind with start position 0 can match only at the very beginning, which makes this a "starts
    // with" check.
    EXPECT_EQ(path.rfind("HueleafGallery/", 0), 0u) << path;
    EXPECT_EQ(View<MessageView>()->ShownText(), ScreenShooter::kSuccessMessage);
    EXPECT_TRUE(LogContains("Media save result: True " + path));
}

TEST_F(ScreenShooterTest, AFailedSaveIsNeverReportedAsSuccess) {
    // Set before the capture, so the album's answer to this export is a refusal. The message, the
    // log and the toast must all follow that answer.
    album->SetSucceeds(false);
    shooter->Capture();
    Frames(1);
    EXPECT_EQ(View<MessageView>()->ShownText(), ScreenShooter::kFailureMessage);
    EXPECT_TRUE(LogContains("Media save result: False"));
    EXPECT_EQ(LastArg("toast", "ShowToast"), ScreenShooter::kFailureMessage);
}

TEST_F(ScreenShooterTest, WithoutAFrameCaptureNothingIsSaved) {
    // Replaces the source installed in SetUp. The shooter must accept a null capture and end the
    // export with a log line instead of reading pixels.
    shooter->SetCapture(nullptr);
    shooter->Capture();
    Frames(1);
    EXPECT_TRUE(album->Saved().empty());
    EXPECT_TRUE(LogContains("Export: no frame capture"));
}

TEST_F(ScreenShooterTest, FileNumbersStayBelow999AndClashesNeverOverwrite) {
    for (int i = 0; i < 60; ++i) {
        shooter->Capture();
        Frames(1);
    }
    // A set drops duplicates, so equal sizes mean that no two exports ended up at the same path,
    // even if they asked for the same file name.
    std::set<std::string> paths;
    for (const auto& saved : album->Saved()) paths.insert(saved.Path);
    EXPECT_EQ(paths.size(), album->Saved().size()) << "every export got its own file";
    for (const auto& entry : services.GetJournal().Entries()) {
        if (entry.Service != "album" || entry.Call != "SaveImage") continue;
        const std::string name = entry.Args[1].get<std::string>();
        // stoi stops at the first character that is not a digit, so "7.png" reads as 7. Rebuilding
        // the name from the number below then rejects padded forms such as "007.png", which would
        // also read as 7.
        const int number = std::stoi(name);
        EXPECT_GE(number, 0);
        EXPECT_LE(number, 998);
        EXPECT_EQ(name, std::to_string(number) + ".png");
    }
}

}  // namespace
}  // namespace hueleaf
