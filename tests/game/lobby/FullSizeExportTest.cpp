/*
 * Checks the full-size image of a painted picture, first by compositing it directly and reading
 * pixels, then through the completion screen's button down to the album and the saved file. The
 * fixture opens the flower pot, records album saves and finds image points by sending layer points
 * through the same fit the image uses. Exports finish on a worker thread, so tests step frames
 * until none is running before they read the album, the message or the log.
 */
#include "game/lobby/FullSizeExporter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/render/Compositor.h"
#include "engine/render/RenderSystem.h"
#include "game/base/UIManager.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/lobby/CompleteView.h"
#include "game/lobby/FullSizePicture.h"
#include "game/lobby/MessageView.h"
#include "game/lobby/ScreenShooter.h"
#include "game/painting/PictureTapFinder.h"
#include "platform/JournalEntry.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/doubles/RecordingPhotoAlbum.h"
#include "platform/system/DesktopPhotoAlbum.h"
#include "tests/game/painting/GameplayScene.h"
#include "tests/platform/ReadPng.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf::testing {
namespace {

using Rgb = std::array<int, 3>;

constexpr int kSize = FullSizePicture::kSize;

// Clamps and rounds each channel to 0..255 and drops alpha: 0.20 becomes 51, and a channel above 1
// becomes 255.
Rgb Bytes(const Color& color) {
    auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

// The pixel at (x, y), top row first.
Rgb PixelAt(const RgbImage& image, int x, int y) {
    // Three bytes per pixel with no padding between rows: in an image 10 wide, (3, 2) starts at (2
    // * 10 + 3) * 3 = 69. The point must lie inside the image, as nothing here checks it.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + static_cast<std::size_t>(x)) * 3;
    return {image.Pixels[at], image.Pixels[at + 1], image.Pixels[at + 2]};
}

// The largest difference in one channel, so a tolerance of 2 holds for each of them: (10, 20, 30)
// and (12, 20, 25) are 5 apart.
int Distance(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// The largest channel spread over a square of pixels around (x, y).
int Spread(const RgbImage& image, int x, int y, int radius) {
    // The limits start reversed, so the first pixel replaces both. A flat square gives 0; radius
    // 24 reads 49 x 49 pixels, which must all lie in the image.
    Rgb low{255, 255, 255}, high{0, 0, 0};
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const Rgb p = PixelAt(image, x + dx, y + dy);
            for (int c = 0; c < 3; ++c) {
                low[c] = std::min(low[c], p[c]);
                high[c] = std::max(high[c], p[c]);
            }
        }
    return std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
}

// An 8 x 8 texture of opaque and clear squares: whatever it covers can never look flat.
std::shared_ptr<OverlaySpriteConfigCollection> CheckerOverlays() {
    auto overlays = std::make_shared<OverlaySpriteConfigCollection>();
    PixelBuffer pixels;
    pixels.width = pixels.height = pixels.stride = 8;
    // Halving the coordinates makes squares of 2 x 2 pixels: (0, 0) and (2, 2) are opaque, (2, 0)
    // and (0, 2) are clear.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels.bytes.push_back(((x / 2 + y / 2) % 2) == 0 ? 255 : 0);
    overlays->Configs.push_back({OverlayType::Shiny, Sprite::Make("checker", std::move(pixels))});
    return overlays;
}

// The flower-pot picture on the colouring screen, its full-size image, and where its layers land
// in that image.
class FullSizeExportTest : public GameplayScene {
protected:
    void SetUp() override {
        GameplayScene::SetUp();
        SkipTutorial();
        // The album is owned by the services; this pointer just watches it, and stops being the
        // one in use when a test installs another.
        album = &services.Install(std::make_unique<RecordingPhotoAlbum>());
        Open();
        LayerOverlayHelper::OverlaySpriteConfigCollection = CheckerOverlays();
    }

    // The unpainted original from the catalogue. The image is drawn from it, with the paint taken
    // from the picture on screen.
    [[nodiscard]] static const GameObject& Template() {
        return *ConfigManager::Instance()->GetConfig<PictureConfigCollection>()->GetPicture(kPictureId)->Template.Get();
    }
    [[nodiscard]] RgbImage Render() const {
        Compositor compositor;
        return FullSizePicture::Composite(compositor, FullSizePicture::Draw(Template(), Shown(), kSize), kSize);
    }
    // A point of the image (top row first) showing the layer at a point of its own space.
    [[nodiscard]] std::array<int, 2> ImagePoint(int layerId, Vector2 local) const {
        // Goes from the layer's space to the world, back into the picture root's space and from
        // there into the image. Passing through the root takes out the picture's place and zoom on
        // the screen, which the image doesn't share.
        const RectTransform& root = *Shown().GetRectTransform();
        const Vector2 world = Shown().GetLayer(layerId)->GetRectTransform()->TransformPoint(local);
        const Affine2D toImage = FullSizePicture::Fit(root.GetRect(), FullSizePicture::NativeScale(Template()), kSize);
        const Vector2 pixel = toImage.Apply(root.InverseTransformPoint(world));
        // The fit counts y upwards while image rows count down, so y = 0 lands in the bottom row,
        // kSize - 1.
        return {static_cast<int>(pixel.x), kSize - 1 - static_cast<int>(pixel.y)};
    }
    // Where the layer is on top of everything, in the image.
    [[nodiscard]] std::array<int, 2> Probe(int layerId) const {
        const auto local = PictureTapFinder::FindLayerLocalPoint(*Shown().GetLayer(layerId));
        // ASSERT can't be used in a function that returns a value, so a missing point is reported
        // and the fallback lets the test run on without an exception.
        EXPECT_TRUE(local.has_value()) << "layer " << layerId;
        return ImagePoint(layerId, local.value_or(Vector2{}));
    }
    // Runs frames until every export has reached the album (the pixels are drawn on a worker).
    void FinishExports() {
        // The deadline turns a stuck export into a failure instead of a hang. The short sleep
        // gives the worker time, and the frames let the game side move on meanwhile.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (FullSizeExporter::Running() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
        ASSERT_EQ(FullSizeExporter::Running(), 0) << "an export never finished";
        Frames(1);
    }
    // Shows the view directly, without tapping the save button. Each call counts as a new showing,
    // which allows one more export.
    [[nodiscard]] CompleteView& ShowCompletion() {
        auto* complete = UIManager::Instance()->GetView<CompleteView>();
        complete->Show(Shown());
        Frames(1);
        return *complete;
    }
    // Empty both when there is no message view and when it is hidden, so a test can compare with
    // "" for silence.
    [[nodiscard]] std::string ShownMessage() {
        auto* message = UIManager::Instance()->GetView<MessageView>();
        return message != nullptr && message->IsShowing() ? message->ShownText() : std::string();
    }

    // Log lines holding `text`.
    [[nodiscard]] std::size_t LogCount(const std::string& text) {
        // Searches the dumped arguments, so the text may sit in whichever one; an entry counts
        // once however often it holds the text.
        std::size_t count = 0;
        for (const auto& entry : services.GetJournal().Find("log", "Info"))
            count += entry.Args.dump().find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    RecordingPhotoAlbum* album = nullptr;
};

struct PaintCase {
    int layer;
    Color color;
    ColorType type;
    OverlayType overlay;
};

// Layers of the flower pot: 0 sky, 1 table, 2 stem, 5 top petal, 9 centre, 10 pot, 11 rim.
const PaintCase kFlat[] = {
    {5, {0.90f, 0.20f, 0.30f, 1.0f}, ColorType::Normal, OverlayType::Normal},
    {9, {0.98f, 0.80f, 0.10f, 1.0f}, ColorType::Normal, OverlayType::Normal},
    {10, {0.40f, 0.25f, 0.70f, 1.0f}, ColorType::Normal, OverlayType::Normal},
    {11, {0.10f, 0.60f, 0.35f, 1.0f}, ColorType::Normal, OverlayType::Normal},
};

TEST_F(FullSizeExportTest, HoldsEachLayersFlatColourAndWhiteWhereNothingIsPainted) {
    for (const PaintCase& c : kFlat) Shown().PaintLayer(c.layer, c.color, c.type, c.overlay);
    const RgbImage image = Render();
    ASSERT_EQ(image.Width, kSize);
    ASSERT_EQ(image.Height, kSize);
    ASSERT_TRUE(image.IsValid());
    for (const PaintCase& c : kFlat) {
        const auto [x, y] = Probe(c.layer);
        // A difference of 2 leaves room for rounding in the drawing. The stem below must be
        // exactly white, since no paint is involved there.
        EXPECT_LE(Distance(PixelAt(image, x, y), Bytes(c.color)), 2) << "layer " << c.layer << " at " << x << "," << y;
    }
    const auto [x, y] = Probe(2);
    EXPECT_EQ(PixelAt(image, x, y), (Rgb{255, 255, 255})) << "the unpainted stem";
}

TEST_F(FullSizeExportTest, GradientAndTexturedLayersAreDrawnAsTheLayersShowThem) {
    const Color sky{0.20f, 0.50f, 0.95f, 1.0f};
    const Color table{0.95f, 0.55f, 0.15f, 1.0f};
    Shown().PaintLayer(0, sky, ColorType::Gradient, OverlayType::Normal);
    Shown().PaintLayer(1, table, ColorType::Overlay, OverlayType::Shiny);
    const RgbImage image = Render();

    // The sky runs from its colour to half of it: opposite corners of the region differ, and
    // neither leaves that range.
    const Rect rect = Shown().GetLayer(0)->GetRectTransform()->GetRect();
    // 6 % in from two opposite corners, clear of the region's very edge.
    const Vector2 nearCorner{rect.x + rect.width * 0.06f, rect.y + rect.height * 0.06f};
    const Vector2 farCorner{rect.x + rect.width * 0.94f, rect.y + rect.height * 0.94f};
    for (const Vector2 local : {nearCorner, farCorner}) {
        const Vector2 screenPoint = Shown().GetLayer(0)->GetRectTransform()->TransformPoint(local);
        // A layer drawn over the sky would give its own colour, so the test stops here if a probe
        // is covered.
        ASSERT_TRUE(PictureTapFinder::IsTopmostAt(*Shown().GetLayer(0), screenPoint)) << "a probe off the sky";
    }
    const auto [x0, y0] = ImagePoint(0, nearCorner);
    const auto [x1, y1] = ImagePoint(0, farCorner);
    const Rgb a = PixelAt(image, x0, y0), b = PixelAt(image, x1, y1);
    EXPECT_GT(Distance(a, b), 40) << "a flat sky";
    // In blue the range is widest: 0.95 gives 242 and half of it 121, so with the tolerance a
    // pixel may have 119 to 244. Probes short of the gradient's ends still differ by far more than
    // 40.
    const Rgb full = Bytes(sky), half = Bytes({sky.r * 0.5f, sky.g * 0.5f, sky.b * 0.5f, 1.0f});
    for (const Rgb& p : {a, b})
        for (int c = 0; c < 3; ++c) {
            EXPECT_LE(p[c], full[c] + 2);
            EXPECT_GE(p[c], half[c] - 2);
        }

    // The table's texture shows over its colour.
    const auto [tx, ty] = Probe(1);
    // Reads a whole square because a single pixel can't show a pattern and a small spot could lie
    // within one square of the texture.
    EXPECT_GT(Spread(image, tx, ty, 24), 30) << "a flat table";
}

TEST_F(FullSizeExportTest, NoFrameOnlyThePictureOnItsWhitePage) {
    for (const PaintCase& c : kFlat) Shown().PaintLayer(c.layer, c.color, c.type, c.overlay);
    // Painting the sky as well puts colour right behind the frame area, so paint that ran past the
    // outline's box would show up in the margin.
    Shown().PaintLayer(0, {0.20f, 0.50f, 0.95f, 1.0f}, ColorType::Normal, OverlayType::Normal);
    const RgbImage image = Render();
    // The template's pixels one to one, centred: the outline's box with the page's margin round it.
    const Rect box = Template().GetRectTransform()->GetRect();
    const float scale = FullSizePicture::NativeScale(Template());
    // Half of what the box leaves free: a box drawn 100 pixels narrower than the page gives a
    // margin of 50.
    const int marginX = static_cast<int>(std::lround((kSize - scale * box.width) / 2.0f));
    const int marginY = static_cast<int>(std::lround((kSize - scale * box.height) / 2.0f));
    // The edge probes below start 2 pixels outside the box, so a smaller margin could send them
    // off the image.
    ASSERT_GT(marginX, 2);
    ASSERT_GT(marginY, 2);
    EXPECT_LT(marginX, kSize / 20) << "the picture fills its page";
    EXPECT_LT(marginY, kSize / 20) << "the picture fills its page";

    // Round the box only white paper: no card, frame, shadow or backdrop.
    int notPaper = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // One pixel next to the box is left out on each side for soft edges. With a margin of
            // 50, the first 49 columns and the last 49 are checked, and the rows likewise.
            const bool outside = x < marginX - 1 || x > kSize - marginX || y < marginY - 1 || y > kSize - marginY;
            if (outside && PixelAt(image, x, y) != Rgb{255, 255, 255}) ++notPaper;
        }
    EXPECT_EQ(notPaper, 0);

    // Just inside the box, halfway along each side, the outline's ink.
    const int mid = kSize / 2;
    // Each entry is a start point on the box's edge and the step that leads inwards.
    const std::array<std::array<int, 4>, 4> sides{{{marginX, mid, 1, 0}, {kSize - 1 - marginX, mid, -1, 0},
                                                    {mid, marginY, 0, 1}, {mid, kSize - 1 - marginY, 0, -1}}};
    for (const auto& [x, y, dx, dy] : sides) {
        int darkest = 255;
        for (int step = -2; step < 12; ++step) {
            const Rgb p = PixelAt(image, x + dx * step, y + dy * step);
            // A pixel is as dark as its brightest channel, so a strong colour doesn't pass for
            // ink: the sky's blue alone puts it near 242.
            darkest = std::min(darkest, std::max({p[0], p[1], p[2]}));
        }
        EXPECT_LT(darkest, 90) << "no outline ink inside the box near " << x << "," << y;
    }
}

TEST_F(FullSizeExportTest, RenderingNeitherChangesNorMovesThePictureOnScreen) {
    Shown().PaintLayer(5, {0.90f, 0.20f, 0.30f, 1.0f}, ColorType::Gradient, OverlayType::Normal);
    RenderSystem::Current().Render();
    const FrameBuffer& frame = RenderSystem::Current().Frame();
    // A copy of the bytes, because the frame is drawn again below and would change under a
    // reference.
    const std::vector<std::uint8_t> before = frame.ReadRgb(frame.Bounds());
    const std::size_t roots = engine.Scenes().ActiveScene()->Roots().size();
    const RgbImage image = Render();
    ASSERT_TRUE(image.IsValid());
    RenderSystem::Current().Render();
    EXPECT_EQ(engine.Scenes().ActiveScene()->Roots().size(), roots) << "the copy stays out of the scene";
    // Compared inside EXPECT_TRUE so that a failure doesn't print both frames byte by byte.
    EXPECT_TRUE(RenderSystem::Current().Frame().ReadRgb(frame.Bounds()) == before) << "the screen changed";
    EXPECT_EQ(Shown().GetLayer(5)->CurrentType(), ColorType::Gradient);
}

TEST_F(FullSizeExportTest, CompletionScreenSavesOneFullSizeImagePerShowingAndSaysSoOnlyAfterTheAlbum) {
    for (const PaintCase& c : kFlat) Shown().PaintLayer(c.layer, c.color, c.type, c.overlay);
    // Found before the completion screen opens, because the search needs the layer visible.
    const auto [x, y] = Probe(kFlat[0].layer);  // while the colouring screen still shows it
    CompleteView& complete = ShowCompletion();
    complete.OnFullSizeButtonClick();
    // The second click in the same showing must not start another image.
    complete.OnFullSizeButtonClick();
    EXPECT_TRUE(Find("CompleteView/ScreenShootNotiPopup")->ActiveSelf());
    EXPECT_EQ(ShownMessage(), "") << "nothing is said before the album answers";
    FinishExports();
    ASSERT_EQ(album->Saved().size(), 1u) << "one image per showing";
    const RecordingPhotoAlbum::SavedImage& saved = album->Saved()[0];
    EXPECT_EQ(saved.Image.Width, kSize);
    EXPECT_EQ(saved.Image.Height, kSize);
    // A match at position 0 means that the path begins with the album's name.
    EXPECT_EQ(saved.Path.rfind(std::string(ScreenShooter::kAlbumName) + "/", 0), 0u) << saved.Path;
    EXPECT_LE(Distance(PixelAt(saved.Image, x, y), Bytes(kFlat[0].color)), 2);
    EXPECT_EQ(ShownMessage(), ScreenShooter::kSuccessMessage);
    // One line for one image, with the path the album received.
    EXPECT_EQ(LogCount("Media save result: True " + saved.Path), 1u);

    // The next showing may save again; the screen capture is a separate export.
    ShowCompletion().OnFullSizeButtonClick();
    FinishExports();
    EXPECT_EQ(album->Saved().size(), 2u);
}

// Both cases break the album in their own way and must end in the same message and log line.
TEST_F(FullSizeExportTest, AFailedSaveIsToldAsAFailure) {
    struct Case {
        std::string name;
        std::function<void(const TempFolder&)> breakAlbum;
    };
    // The order matters: the first case uses the recording album, and the second puts another one
    // in its place.
    const std::vector<Case> cases{
        {"the album refuses", [this](const TempFolder&) { album->SetSucceeds(false); }},
        // A plain file where the pictures folder should be: nothing can be created inside it.
        {"the pictures folder cannot be written",
         [this](const TempFolder& folder) {
             std::ofstream(folder / "Pictures") << "not a folder";
             services.Install(std::make_unique<DesktopPhotoAlbum>(folder / "Pictures"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        c.breakAlbum(folder);
        // The journal keeps the first case's line, so failures are counted as a difference, while
        // the number of successes must stay at 0 throughout.
        const std::size_t failures = LogCount("Media save result: False");
        ShowCompletion().OnFullSizeButtonClick();
        FinishExports();
        EXPECT_EQ(ShownMessage(), ScreenShooter::kFailureMessage);
        EXPECT_EQ(LogCount("Media save result: False"), failures + 1);
        EXPECT_EQ(LogCount("Media save result: True"), 0u);
    }
}

TEST_F(FullSizeExportTest, APictureWithoutTemplateIsAFailureAndSavesNothing) {
    CompleteView& complete = ShowCompletion();
    // No catalogue entry has this id, so there is no template to draw from. The view is shown
    // again so that it takes up the changed id.
    Shown().SetID(kPictureId + 100);
    complete.Show(Shown());
    complete.OnFullSizeButtonClick();
    // Nothing runs right after the click, so the failure is settled before any work goes to the
    // worker.
    EXPECT_EQ(FullSizeExporter::Running(), 0);
    FinishExports();
    EXPECT_TRUE(album->Saved().empty());
    EXPECT_EQ(ShownMessage(), ScreenShooter::kFailureMessage);
}

TEST_F(FullSizeExportTest, TheSavedFileIsAFullSizePngAndNeverReplacesAnExistingOne) {
    const TempFolder pictures;
    services.Install(std::make_unique<DesktopPhotoAlbum>(pictures.Path()));
    // The number the next export draws, taken from a device seeded alike.
    constexpr unsigned kSeed = 41;
    services.Install(std::make_unique<RecordingDevice>(kSeed));
    // A second device with the same seed gives the same first number. This holds as long as the
    // export is the first to draw from the installed device.
    const int number = RecordingDevice(kSeed).RandomRange(0, 999);
    const std::filesystem::path folder = pictures / ScreenShooter::kAlbumName;
    // Made by hand because a file stream doesn't create missing folders.
    std::filesystem::create_directories(folder);
    const std::filesystem::path taken = folder / ScreenShooter::FileName(number);
    std::ofstream(taken) << "an earlier picture";

    Shown().PaintLayer(kFlat[0].layer, kFlat[0].color, ColorType::Normal, OverlayType::Normal);
    // As above, the probe has to be found before the completion screen covers the picture.
    const auto [x, y] = Probe(kFlat[0].layer);
    ShowCompletion().OnFullSizeButtonClick();
    FinishExports();

    std::ifstream earlier(taken);
    // The file that already had the name must keep its text.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "an earlier picture");
    // With the name taken, the image goes to the number with "-1" added: for 123 that is
    // 123-1.png. Reading it back checks the size and colour of what is really on disk.
    const RgbImage read = ReadPng(folder / (std::to_string(number) + "-1.png"));
    ASSERT_EQ(read.Width, kSize);
    ASSERT_EQ(read.Height, kSize);
    EXPECT_LE(Distance(PixelAt(read, x, y), Bytes(kFlat[0].color)), 2);
    EXPECT_EQ(ShownMessage(), ScreenShooter::kSuccessMessage);
}

}  // namespace
}  // namespace hueleaf::testing
