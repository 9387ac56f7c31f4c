/*
 * Builds a playable painting screen for tests and gives them the means to act on it and look at
 * it. The constructor stores a recipe for the managers, SetUp runs the start-up and registers the
 * scenes, and Open hands the picture request to SceneComunicator before loading "Gameplay",
 * because the screen is built from that request. Taps go in through EventSystem at screen
 * positions, so they take the same path as a player's finger. Results are read from the live
 * picture, from the service journal or from the saved JSON. SetUp must come before Open, and Open
 * before anything that uses `screen`.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/PixelBuffer.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRaycaster.h"
#include "game/content/BaseColorButtonConfigCollection.h"
#include "game/content/ConfigManager.h"
#include "game/content/OverlaySpriteConfigCollection.h"
#include "game/content/PictureConfigCollection.h"
#include "game/content/PictureTemplateBuilder.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/GameDataJson.h"
#include "game/painting/GameplayController.h"
#include "game/painting/LayerOverlayHelper.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"
#include "game/painting/PictureTapFinder.h"
#include "game/painting/VibrationManager.h"
#include "game/scenes/GameplaySceneLayout.h"
#include "game/scenes/LoadingScreenLayout.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneComunicator.h"
#include "platform/JournalEntry.h"
#include "tests/game/base/ShellFixture.h"
#include "tests/game/content/FixtureTemplates.h"

namespace hueleaf::testing {

// The colour groups of the test palette: flat, gradient and overlay, eight shades each.
inline std::shared_ptr<BaseColorButtonConfigCollection> TestColorGroups() {
    auto groups = std::make_shared<BaseColorButtonConfigCollection>();
    auto add = [&](int id, const char* name, ColorType type, OverlayType overlay, Color first) {
        ColorGroupConfig group;
        group.ID = id;
        group.ColorName = name;
        group.Type = type;
        group.OverlayType = overlay;
        // Only blue changes along the row, by a tenth of the first value per shade: Dusk starts at
        // blue 1.0 and its eighth shade, i = 7, has 1.0 * (1 - 0.7) = 0.3.
        for (int i = 0; i < 8; ++i)
            group.VariantColors.push_back({first.r, first.g, first.b * (1.0f - 0.1f * static_cast<float>(i)), 1.0f});
        groups->Configs.push_back(group);
    };
    add(1, "Red", ColorType::Normal, OverlayType::Normal, {1.0f, 0.0f, 0.0f, 1.0f});
    add(2, "Dusk", ColorType::Gradient, OverlayType::Normal, {0.2f, 0.4f, 1.0f, 1.0f});
    add(3, "Snowy", ColorType::Overlay, OverlayType::Snow, {0.0f, 0.8f, 0.6f, 1.0f});
    return groups;
}

// Gives the overlay types with values 0 to 4 a tiny sprite apiece, so that a lookup by type finds
// one without loading image files.
inline std::shared_ptr<OverlaySpriteConfigCollection> TestOverlays() {
    auto overlays = std::make_shared<OverlaySpriteConfigCollection>();
    for (int kind = 0; kind < 5; ++kind) {
        PixelBuffer pixels;
        // The stride equals the width, so rows are packed with one byte per pixel: 2 * 2 = 4
        // bytes, the size assigned below. Change these together.
        pixels.width = pixels.height = pixels.stride = 2;
        pixels.bytes.assign(4, 200);
        overlays->Configs.push_back({static_cast<OverlayType>(kind), Sprite::Make("overlay" + std::to_string(kind), std::move(pixels))});
    }
    return overlays;
}

// The real "Gameplay" scene over the long-lived managers, opening a test picture (ID 7; the
// flower pot unless the test picks another before SetUp), driven through real input: taps land
// where the layer or button is on screen.
class GameplayScene : public ShellFixture {
protected:
    static constexpr int kPictureId = 7;

    // The recipe is only stored here. It reads `pictureSlug` and `groups` through `this` when it
    // runs, which is why a derived fixture can still change them in its own constructor.
    GameplayScene() {
        buildMain = [this] {
            GameObject* root = GameObject::Create("GameManager");
            GameManager::AddTo(*root);
            SceneComunicator::AddTo(*GameObject::Create("SceneComunicator", root));
            auto pictures = std::make_shared<PictureConfigCollection>();
            PictureConfig config;
            config.ID = kPictureId;
            config.Template = FixtureTemplate(pictureSlug, kPictureId);
            pictures->Configs.push_back(std::move(config));
            // The palette handed over is the same shared object that Shade() reads, so expected
            // colours cannot drift from those the screen gets.
            ConfigManager::AddTo(*GameObject::Create("ConfigManager", root))
                ->SetConfigs({pictures, groups, TestOverlays()});
            DataManager::AddTo(*GameObject::Create("DataManager", root));
            LoadingScreenLayout::Build();
        };
    }
    void SetUp() override {
        // A static flag outlives a test, so it is put back to on both here and in TearDown,
        // whatever a test did with it.
        VibrationManager::isVibrateOn = true;
        ShellFixture::SetUp();
        // Once the start-up scene runs, so that the managers find one another.
        DataManager::Instance()->LoadData();
        // Registering only stores the builders; a scene is built when it is loaded. "Lobby" is a
        // bare root object that gives tests somewhere to go when they leave the painting screen.
        engine.Scenes().Register("Gameplay", [](Scene&) { GameplaySceneLayout::Build(); });
        engine.Scenes().Register("Lobby", [](Scene&) { GameObject::Create("LobbyRoot"); });
    }
    void TearDown() override {
        // This is a static as well: left alone, it would carry this test's overlays into the next
        // test.
        LayerOverlayHelper::OverlaySpriteConfigCollection = nullptr;
        VibrationManager::isVibrateOn = true;
    }

    // Marks the tutorial as done unless a test wants to see it.
    void SkipTutorial() { DataManager::Instance()->GameData()->IsCompleteTutorial = true; }
    // The order matters: the request is placed first, then the scene loads, then two frames run
    // before the controller is looked up. Opening again replaces `screen`, since the new scene has
    // its own controller. With `isRepaint` and a work, the picture continues from that work. A
    // failed ASSERT returns from this helper only, not from the calling test.
    void Open(bool isRepaint = false, std::shared_ptr<MyWorkData> work = nullptr) {
        SceneComunicator::Instance()->OnPlay(kPictureId, isRepaint, std::move(work));
        LoadAndActivate("Gameplay");
        Frames(2);
        screen = GameplayController::Instance();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->CurrentPicture(), nullptr);
    }
    // Needs a successful Open first, as it dereferences both the controller and its picture.
    [[nodiscard]] Picture& Shown() const { return *screen->CurrentPicture(); }
    // Keeps the order of Picture::Layers(), so tests can pick a region by its index; the values
    // are the IDs that TapLayer and GetLayer take.
    [[nodiscard]] std::vector<int> LayerIds() const {
        std::vector<int> ids;
        for (PictureLayer* layer : Shown().Layers()) ids.push_back(layer->Id());
        return ids;
    }
    [[nodiscard]] Color LayerColor(int id) const { return Shown().GetLayer(id)->CurrentColor(); }

    // Press, drag and release run a frame apiece, so a gesture built from them spans several
    // frames. Different `pointer` values stand for different fingers.
    void PressAt(Vector2 at, int pointer = 0) {
        EventSystem::Current().PointerDown(pointer, at);
        Frames(1);
    }
    void DragTo(Vector2 at, int pointer = 0) {
        EventSystem::Current().PointerMove(pointer, at);
        Frames(1);
    }
    void ReleaseAt(Vector2 at, int pointer = 0) {
        EventSystem::Current().PointerUp(pointer, at);
        Frames(1);
    }
    // Down and up arrive before the frame runs, so the screen sees a complete tap within one
    // frame.
    void TapAt(Vector2 at) {
        EventSystem::Current().PointerDown(0, at);
        EventSystem::Current().PointerUp(0, at);
        Frames(1);
    }
    void TapLayer(int id) {
        // The point is searched for rather than taken as the centre of the layer's bounds, because
        // the centre of a ring or a bent shape may lie on another layer. With no point to be
        // found, the test fails with the layer's ID.
        const auto point = PictureTapFinder::FindLayerPoint(Shown(), id);
        ASSERT_TRUE(point.has_value()) << "layer " << id << " cannot be tapped";
        TapAt(*point);
    }
    // The centre of a named object of the active scenes, found by path.
    [[nodiscard]] GameObject* Find(const std::string& path) {
        // Walks down one name at a time. For "GameplayController/TopBar/UndoButton" the root's
        // name is cut off, leaving "/TopBar/UndoButton"; the loop drops the slash, steps into
        // "TopBar", keeps "/UndoButton", steps into that and ends with an empty rest.
        GameObject* object = nullptr;
        for (const auto& root : engine.Scenes().ActiveScene()->Roots()) {
            // This compares beginnings only, so a root with a shorter name can match too. Its
            // child search then comes up empty and the loop goes on to the next root.
            if (path.rfind(root->GetName(), 0) != 0) continue;
            object = root.get();
            std::string rest = path.substr(root->GetName().size());
            while (object && !rest.empty()) {
                rest.erase(0, 1);
                const auto slash = rest.find('/');
                object = object->FindChild(rest.substr(0, slash));
                rest = slash == std::string::npos ? "" : rest.substr(slash);
            }
            if (object) break;
        }
        // A miss is recorded as a failure but does not stop the test; the caller gets null.
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    [[nodiscard]] static Vector2 Centre(const GameObject& object) {
        const Rect r = object.GetRectTransform()->WorldBounds();
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }
    void Tap(const std::string& path) { TapAt(Centre(*Find(path))); }
    [[nodiscard]] bool Accepts(const std::string& path) { return Find(path)->GetComponent<Button>()->Interactable(); }

    // This is a running count, so to check one action, take the count before it and compare
    // afterwards.
    [[nodiscard]] std::size_t Calls(const std::string& service, const std::string& call) {
        return services.GetJournal().Find(service, call).size();
    }
    // Sounds of one kind requested so far ("ChangeColor", "Click").
    [[nodiscard]] std::size_t Sounds(const std::string& name) {
        std::size_t count = 0;
        for (const auto& entry : services.GetJournal().Find("audio", "PlaySound")) count += entry.Args[0] == name;
        return count;
    }
    // Parses what was written to the store, not what DataManager holds in memory, so it shows
    // whether a change was really saved. With nothing saved yet, the default "{}" is read instead.
    [[nodiscard]] GameData Stored() {
        GameData data;
        std::string problem;
        EXPECT_TRUE(GameDataJson::Read(services.Store().GetString(DataManager::DATA_KEY, "{}"), data, problem)) << problem;
        return data;
    }
    // The result points into `data`, so keep the GameData in a variable: with a temporary from
    // Stored() the pointer would dangle after the statement. A picture that has no record gives
    // null.
    [[nodiscard]] static const PictureData* StoredPicture(const GameData& data, int id) {
        for (const auto& picture : data.PictureDatas)
            if (picture->ConfigID == id) return picture.get();
        return nullptr;
    }

    // The i-th colour-group button (the hidden template is the row's first child) and shade.
    [[nodiscard]] GameObject* GroupButton(int index) {
        return Find("GameplayController/ColorGroupRow/Content")->GetChild(static_cast<std::size_t>(index) + 1);
    }
    // Unlike the group row, this row has no hidden template to skip, so the index is used as it
    // is.
    [[nodiscard]] GameObject* ShadeButton(int index) {
        return Find("GameplayController/ShadeRow")->GetChild(static_cast<std::size_t>(index));
    }
    void PickGroup(int index) { TapAt(Centre(*GroupButton(index))); }
    void PickShade(int index) { TapAt(Centre(*ShadeButton(index))); }
    // Both arguments are positions from 0, not IDs: Shade(0, 4) is the fifth shade of the group
    // with ID 1.
    [[nodiscard]] Color Shade(int group, int shade) const {
        return groups->Configs[static_cast<std::size_t>(group)].VariantColors[static_cast<std::size_t>(shade)];
    }

    std::shared_ptr<BaseColorButtonConfigCollection> groups = TestColorGroups();
    std::string pictureSlug = "flower-pot";
    // Set by Open. It belongs to the open scene, so do not use it between leaving that scene and
    // the next Open.
    GameplayController* screen = nullptr;
};

}  // namespace hueleaf::testing
