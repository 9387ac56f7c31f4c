#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/content/OverlaySpriteConfigCollection.h"
#include "game/content/PictureTemplateBuilder.h"
#include "game/data/LayerData.h"
#include "game/painting/LayerOverlayHelper.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"
#include "platform/services/Services.h"
#include "tests/game/content/FixtureTemplates.h"

namespace hueleaf {
// Readable saved layers in test failures.
inline void PrintTo(const LayerData& layer, std::ostream* out) {
    *out << "{" << layer.ID << ", " << layer.Color << ", type " << static_cast<int>(layer.ColorType) << ", overlay "
         << static_cast<int>(layer.OverlayType) << "}";
}
}  // namespace hueleaf

namespace hueleaf::testing {

// A running scene with a screen-sized canvas, a container cell (with a tappable background of
// its own, like a gallery cell) and the flower-pot test picture's template.
class PictureScene : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        container = MakeContainer("Container");
        flowerPot = FixtureTemplate("flower-pot", 7);
        ASSERT_NE(flowerPot.Get(), nullptr);
    }
    void TearDown() override { LayerOverlayHelper::OverlaySpriteConfigCollection = nullptr; }

    RectTransform* MakeContainer(const char* name) {
        GameObject* cell = GameObject::Create(name, canvas);
        cell->GetRectTransform()->SetSizeDelta({800, 800});
        cell->AddComponent<Image>();
        return cell->GetRectTransform();
    }
    // A copy of the template placed in `parent`, as the colouring screen and gallery cells do.
    Picture* PlacePicture(RectTransform& parent, bool paintable = true) {
        Picture* picture = Instantiate(*flowerPot.Get(), parent.GetGameObject())->GetComponent<Picture>();
        picture->Init(parent, paintable);
        return picture;
    }
    // Overlay textures named after their kind, registered as the run's overlay catalogue.
    static std::shared_ptr<OverlaySpriteConfigCollection> OverlayCatalogue(const std::string& prefix = "") {
        auto catalogue = std::make_shared<OverlaySpriteConfigCollection>();
        const char* names[] = {"normal", "shiny", "butterfly", "snow", "heart"};
        for (int kind = 0; kind < 5; ++kind) {
            PixelBuffer pixels;
            pixels.width = pixels.height = pixels.stride = 2;
            pixels.bytes.assign(4, 200);
            catalogue->Configs.push_back({static_cast<OverlayType>(kind), Sprite::Make(prefix + names[kind], std::move(pixels))});
        }
        return catalogue;
    }

    Services services;
    Engine engine;
    GameObject* canvas = nullptr;
    RectTransform* container = nullptr;
    PictureTemplate flowerPot;
};

}  // namespace hueleaf::testing
