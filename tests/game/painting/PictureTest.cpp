/*
 * Paints, saves, loads, resets and taps a picture and checks what it holds afterwards. The tests
 * get a picture from PlacePicture, change it through PaintLayer, LoadData or OnReset, and then
 * compare either the PictureData it hands back or the state of single layers. Tests that paint
 * overlays first assign the static OverlaySpriteConfigCollection, which the whole process shares.
 * Log lines and store writes are read back from the journal kept by the fixture's services.
 */
#include "tests/game/painting/PictureScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/data/DataManager.h"
#include "game/data/MyWorkData.h"
#include "game/data/PictureData.h"
#include "platform/JournalEntry.h"

namespace hueleaf {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

class PictureTest : public testing::PictureScene {
protected:
    // The topmost graphic's object under a point of a layer's rectangle (0..1 on each axis).
    GameObject* TopHitAt(const PictureLayer& layer, Vector2 normalized) {
        const RectTransform* rect = layer.GetRectTransform();
        const Rect own = rect->GetRect();
        // The local rectangle need not start at 0, so the share is added to its own corner before
        // the transform. With x -50 and width 100, a share of 0.08 gives local x -42. The
        // transformed point is used directly as a screen position for the raycast.
        const Vector2 screen = rect->TransformPoint({own.x + normalized.x * own.width, own.y + normalized.y * own.height});
        const auto hits = EventSystem::Current().RaycastAll(screen);
        // With nothing under the point the list is empty and the result is null, so a comparison
        // with an expected object fails normally instead of reading the front of an empty list.
        return hits.empty() ? nullptr : hits.front().gameObject;
    }
    // Counts the journal's log entries of one level whose first argument contains the text. A part
    // of the message is enough, so a test can pin one detail of a longer line. An entry adds at
    // most one, however often the text occurs in it.
    std::size_t LogLines(const char* level, const std::string& containing) {
        std::size_t count = 0;
        for (const auto& entry : services.GetJournal().Find("log", level))
            count += entry.Args[0].get<std::string>().find(containing) != std::string::npos;
        return count;
    }
};

TEST_F(PictureTest, AFreshCopyIsWhiteAndListsEveryLayerAsUnpainted) {
    Picture* picture = PlacePicture(*container);
    picture->SetID(7);
    EXPECT_FALSE(picture->IsCanSave());
    const PictureData data = picture->GetPictureData();
    EXPECT_EQ(data.ConfigID, 7);
    EXPECT_FALSE(data.IsComplete);
    EXPECT_FALSE(data.IsUnlock);
    ASSERT_EQ(data.LayerDatas.size(), static_cast<std::size_t>(testing::kFlowerPotRegions));
    // The index doubles as the expected id: the saved list runs from 0 without gaps, in id order.
    // White is stored as six hex digits without alpha.
    for (std::size_t i = 0; i < data.LayerDatas.size(); ++i)
        EXPECT_EQ(data.LayerDatas[i], (LayerData{static_cast<int>(i), "FFFFFF", ColorType::Normal, OverlayType::Normal}));
}

TEST_F(PictureTest, InitFitsThePictureIntoItsContainerAndCentresIt) {
    Picture* picture = PlacePicture(*container);
    const RectTransform* rect = picture->GetRectTransform();
    EXPECT_EQ(picture->GetGameObject()->GetParent(), container->GetGameObject());
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{0, 0}));
    const Rect bounds = rect->WorldBounds(), room = container->WorldBounds();
    EXPECT_LE(bounds.width, room.width + 0.01f);
    EXPECT_LE(bounds.height, room.height + 0.01f);
    // The two limits above would also pass for a picture shrunk to a dot, so one side has to
    // match. A 100 x 200 picture in a 300 x 300 room is scaled by 1.5 to 150 x 300: the height
    // touches and the width has room left.
    EXPECT_TRUE(std::abs(bounds.width - room.width) < 0.01f || std::abs(bounds.height - room.height) < 0.01f)
        << "the picture touches the container on its tighter side";
}

TEST_F(PictureTest, PaintingDecidesWhetherThereIsAnythingToSave) {
    Picture* picture = PlacePicture(*container);
    picture->PaintLayer(3, kRed, ColorType::Normal, OverlayType::Normal);
    EXPECT_TRUE(picture->IsCanSave());
    EXPECT_EQ(picture->GetPictureData().LayerDatas[3].Color, "FF0000");
    // White paint brings back the answer of a fresh copy. IsCanSave follows the colours the layers
    // hold now, not whether something was painted at some time.
    picture->PaintLayer(3, Color::White(), ColorType::Normal, OverlayType::Normal);
    EXPECT_FALSE(picture->IsCanSave());
}

// One coat of paint for a single layer and whether that coat alone makes the picture worth saving.
// The name serves both as the container's name and as the label of a failure.
struct SaveableCase {
    const char* name;
    Color color;
    ColorType type;
    OverlayType overlay;
    bool saveable;
};

TEST_F(PictureTest, OnlyTheColourCountsForSaving) {
    LayerOverlayHelper::OverlaySpriteConfigCollection = OverlayCatalogue();
    // A blue of 0.999999 is a millionth short of 1 and still counts as white, while 0.99 does not.
    // Alpha is part of the comparison, so fully transparent white is saveable. The first two rows
    // show that a gradient or an overlay on white changes nothing.
    const SaveableCase cases[] = {
        {"white gradient", Color::White(), ColorType::Gradient, OverlayType::Normal, false},
        {"white overlay", Color::White(), ColorType::Overlay, OverlayType::Snow, false},
        {"white to within the threshold", {1, 1, 0.999999f, 1}, ColorType::Normal, OverlayType::Normal, false},
        {"transparent white", {1, 1, 1, 0}, ColorType::Normal, OverlayType::Normal, true},
        {"pale gradient", {1, 1, 0.99f, 1}, ColorType::Gradient, OverlayType::Normal, true},
    };
    for (const SaveableCase& c : cases) {
        // Each case paints its own picture, so that nothing carries over from the row before, such
        // as the overlay kind that a layer keeps under a later flat fill.
        Picture* picture = PlacePicture(*MakeContainer(c.name));
        picture->PaintLayer(5, c.color, c.type, c.overlay);
        EXPECT_EQ(picture->IsCanSave(), c.saveable) << c.name;
    }
}

TEST_F(PictureTest, TheSavedFormLoadsBackIntoAFreshCopy) {
    LayerOverlayHelper::OverlaySpriteConfigCollection = OverlayCatalogue();
    Picture* painted = PlacePicture(*container);
    painted->SetID(7);
    // A quarter is 63.75 of 255, which two hex digits cannot hold exactly. The test therefore
    // compares saved data with saved data further down and not the loaded colours with these
    // floats.
    painted->PaintLayer(0, {0.25f, 0.5f, 0.75f, 1}, ColorType::Normal, OverlayType::Normal);
    painted->PaintLayer(4, {0.8f, 0.6f, 0.4f, 1}, ColorType::Gradient, OverlayType::Normal);
    painted->PaintLayer(9, kBlue, ColorType::Overlay, OverlayType::Heart);
    // Painted over with a flat colour: the earlier texture kind is still what it holds.
    painted->PaintLayer(11, kRed, ColorType::Overlay, OverlayType::Snow);
    painted->PaintLayer(11, kRed, ColorType::Normal, OverlayType::Normal);
    const PictureData saved = painted->GetPictureData();
    EXPECT_EQ(saved.LayerDatas[11], (LayerData{11, "FF0000", ColorType::Normal, OverlayType::Snow}));
    // The hex digits are the channels times 255: 0.8 gives 204 or CC, 0.6 gives 153 or 99, and 0.4
    // gives 102 or 66.
    EXPECT_EQ(saved.LayerDatas[4], (LayerData{4, "CC9966", ColorType::Gradient, OverlayType::Normal}));

    Picture* fromProgress = PlacePicture(*MakeContainer("Progress"));
    fromProgress->LoadData(saved);
    // The same layers also go in through the LoadData overload for MyWorkData, so both sources
    // have to end in the same picture.
    MyWorkData work;
    work.ConfigID = 7;
    work.LayerDatas = saved.LayerDatas;
    Picture* fromWork = PlacePicture(*MakeContainer("Work"));
    fromWork->LoadData(work);
    // Loading paints layer 11 flat, and a flat fill never changes the texture kind: it comes back
    // with the starting kind, looking exactly the same.
    std::vector<LayerData> expected = saved.LayerDatas;
    expected[11].OverlayType = OverlayType::Normal;
    for (Picture* loaded : {fromProgress, fromWork}) {
        // The ID is set only after loading, so the layers have to load without it. The comparison
        // below covers the layer list alone.
        loaded->SetID(7);
        EXPECT_EQ(loaded->GetPictureData().LayerDatas, expected);
        // Matching saved data would not prove that the layer shows anything, so the overlay's
        // sprite and the gradient component are checked on the loaded layers themselves.
        const PictureLayer* overlaid = loaded->GetLayer(9);
        EXPECT_EQ(overlaid->CurrentType(), ColorType::Overlay);
        EXPECT_EQ(overlaid->GetOverlayImage()->GetSprite()->Name(), "heart");
        EXPECT_TRUE(loaded->GetLayer(4)->GetGradient()->IsEnabled());
    }
}

TEST_F(PictureTest, AnUnreadableSavedColourPaintsTransparentBlack) {
    Picture* picture = PlacePicture(*container);
    PictureData data;
    // The readable entry stands after the unreadable one, so it also shows that a bad colour does
    // not end the load. Entries find their layer by id, not by their place in this list.
    data.LayerDatas = {{2, "not a colour", ColorType::Normal, OverlayType::Normal}, {3, "00FF00", ColorType::Normal, OverlayType::Normal}};
    picture->LoadData(data);
    EXPECT_EQ(picture->GetLayer(2)->CurrentColor(), Color::Clear());
    EXPECT_EQ(picture->GetLayer(2)->GetComponent<Image>()->GetColor(), Color::Clear());
    EXPECT_EQ(picture->GetLayer(3)->CurrentColor(), (Color{0, 1, 0, 1}));
}

TEST_F(PictureTest, SavedLayersThePictureNoLongerHasAreSkippedAndReportedOnce) {
    Picture* picture = PlacePicture(*container);
    picture->SetID(7);
    PictureData data;
    // The picture has neither 57 nor -1 among its ids. A valid entry follows them, so the load has
    // to go on past both. The two skips share a single warning, which counts them and names the
    // first one met, 57.
    data.LayerDatas = {{2, "FF0000", ColorType::Normal, OverlayType::Normal},
                       {57, "0000FF", ColorType::Normal, OverlayType::Normal},
                       {-1, "0000FF", ColorType::Gradient, OverlayType::Normal},
                       {4, "0000FF", ColorType::Normal, OverlayType::Normal}};
    picture->LoadData(data);
    EXPECT_EQ(picture->GetLayer(2)->CurrentColor(), kRed);
    EXPECT_EQ(picture->GetLayer(4)->CurrentColor(), kBlue);
    EXPECT_EQ(LogLines("Warning", "Picture 7: skipped 2 saved layer"), 1u);
    EXPECT_EQ(LogLines("Warning", "first id 57"), 1u);
    // Skipped entries leave no trace in the next save: the list still holds one entry for each
    // region.
    EXPECT_EQ(picture->GetPictureData().LayerDatas.size(), static_cast<std::size_t>(testing::kFlowerPotRegions));
}

TEST_F(PictureTest, ResetWhitensEveryLayerAndWritesTheDataButNotThisPicturesProgress) {
    ConfigManager::AddTo(*GameObject::Create("Configs"))->SetConfigs({std::make_shared<PictureConfigCollection>()});
    DataManager* data = DataManager::Instance();
    data->LoadData();
    PictureData progress;
    progress.ConfigID = 7;
    progress.LayerDatas = {{1, "FF0000", ColorType::Normal, OverlayType::Normal}};
    data->SaveCurrentPictureData(progress);
    // Both readings are taken after the progress has been stored, so they are the baseline for the
    // reset. The write count shows that a write took place, and the text shows that it changed
    // nothing; either check alone would miss half of that.
    const std::string stored = services.Store().GetString(DataManager::DATA_KEY, "");
    const std::size_t writes = services.GetJournal().Find("store", "SetString").size();

    Picture* picture = PlacePicture(*container);
    picture->SetID(7);
    picture->LoadData(progress);
    // Layer 6 gets a gradient so that the reset has an enabled gradient component to switch off,
    // beside the red layer 1 that came from the progress.
    picture->PaintLayer(6, kBlue, ColorType::Gradient, OverlayType::Normal);
    picture->OnReset();

    for (const PictureLayer* layer : picture->Layers()) {
        EXPECT_EQ(layer->CurrentColor(), Color::White());
        EXPECT_EQ(layer->CurrentType(), ColorType::Normal);
    }
    EXPECT_FALSE(picture->GetLayer(6)->GetGradient()->IsEnabled());
    EXPECT_EQ(services.GetJournal().Find("store", "SetString").size(), writes + 1) << "the game data was written";
    EXPECT_EQ(services.Store().GetString(DataManager::DATA_KEY, ""), stored) << "the stored progress is unchanged";
}

TEST_F(PictureTest, PaintableDecidesWhetherTapsLandOnTheRegions) {
    Picture* picture = PlacePicture(*container, false);
    // Layer 9 is the round centre. The corner point used at the end of the test lies 0.42 from the
    // middle on each axis, about 0.59 in a straight line, and so outside a circle of radius 0.5
    // that fills the rectangle.
    const PictureLayer* centre = picture->GetLayer(9);
    // Not paintable: the tap reaches the cell the picture sits in.
    EXPECT_EQ(TopHitAt(*centre, {0.5f, 0.5f}), container->GetGameObject());
    // The same point is tried before and after this call, so the change of hit comes from the
    // switch alone.
    picture->SetPaintable(true);
    EXPECT_EQ(TopHitAt(*centre, {0.5f, 0.5f}), centre->GetGameObject());
    // The corner of the round centre's rectangle is transparent: the petal below takes the tap.
    EXPECT_EQ(TopHitAt(*centre, {0.08f, 0.92f}), picture->GetLayer(6)->GetGameObject());
}

TEST_F(PictureTest, ACopyOfAPlacedPictureHasItsOwnLayers) {
    LayerOverlayHelper::OverlaySpriteConfigCollection = OverlayCatalogue();
    Picture* live = PlacePicture(*container);
    live->SetID(7);
    live->PaintLayer(2, kRed, ColorType::Overlay, OverlayType::Butterfly);
    Picture* copy = Instantiate(*live, MakeContainer("Completion")->GetGameObject());
    EXPECT_EQ(copy->ID(), 0) << "the owner sets the copy's ID";
    copy->SetPaintable(false);

    ASSERT_EQ(copy->Layers().size(), live->Layers().size());
    // Both lists have the same order, so one index pairs a copied layer with its source. If the
    // copy's list still pointed at the source's layers, making the copy unpaintable would switch
    // off the live picture too; the identity, parent and button checks would each show that.
    for (std::size_t i = 0; i < copy->Layers().size(); ++i) {
        const PictureLayer* copied = copy->Layers()[i];
        const PictureLayer* original = live->Layers()[i];
        EXPECT_NE(copied, original);
        EXPECT_EQ(copied->GetGameObject()->GetParent(), copy->GetGameObject());
        EXPECT_EQ(copied->Id(), original->Id());
        EXPECT_FALSE(copied->GetButton()->Interactable());
        EXPECT_FALSE(copied->GetComponent<Image>()->RaycastTarget());
        EXPECT_TRUE(original->GetButton()->Interactable()) << "the live picture stays paintable";
    }
    const PictureLayer* copiedLayer = copy->GetLayer(2);
    EXPECT_EQ(copiedLayer->GetComponent<Image>()->GetColor(), kRed);
    EXPECT_TRUE(copiedLayer->GetOverlayImage()->IsEnabled());
    // The overlay components are separate, but both have to show the same sprite.
    EXPECT_EQ(copiedLayer->GetOverlayImage()->GetSprite(), live->GetLayer(2)->GetOverlayImage()->GetSprite());
}

TEST_F(PictureTest, InitStopsAtASecondLayerWithTheSameId) {
    auto raw = GameObject::CreateTemplate("Broken");
    Picture* broken = raw->AddComponent<Picture>();
    // Both layers keep the id they start with, 0, and that makes the clash Init has to find.
    for (const char* name : {"A", "B"}) GameObject::Create(name, raw.get())->AddComponent<PictureLayer>();
    Picture* copy = Instantiate(*broken, canvas);
    copy->Init(*container, true);
    EXPECT_EQ(copy->GetGameObject()->GetParent(), canvas) << "Init ended before moving the picture";
    EXPECT_EQ(LogLines("Error", "two layers have the id 0"), 1u);
}

}  // namespace
}  // namespace hueleaf
