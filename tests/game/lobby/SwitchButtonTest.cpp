/*
 * Checks that a switch shows the sprite matching its state and that a tap only notifies listeners.
 * The button, image and switch sit on one object in a bare scene, and the owner is expected to
 * answer a tap by calling SetIsOn.
 */
#include "game/lobby/SwitchButton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/draw/PixelBuffer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

TEST(SwitchButtonTest, IsOnPicksTheSpriteWhateverItWas) {
    Services services;
    Engine engine;
    engine.Scenes().Register("Main", [](Scene&) {});
    engine.Scenes().OpenFirstScene("Main");
    GameObject* object = GameObject::Create("Switch");
    auto* image = object->AddComponent<Image>();
    object->AddComponent<Button>();
    auto* toggle = object->AddComponent<SwitchButton>();
    PixelBuffer pixels;
    pixels.width = pixels.height = pixels.stride = 1;
    pixels.bytes.assign(1, 255);
    auto on = Sprite::Make("on", pixels);
    auto off = Sprite::Make("off", pixels);
    toggle->SetSprites(on, off);
    // Goes through all four pairs of old and new state. Setting the same value twice matters too:
    // on then on must keep the "on" sprite and not toggle it.
    for (bool start : {false, true}) {
        for (bool value : {false, true}) {
            toggle->SetIsOn(start);
            toggle->SetIsOn(value);
            EXPECT_EQ(toggle->IsOn(), value);
            EXPECT_EQ(image->GetSprite(), value ? on : off) << start << " then " << value;
        }
    }
    int told = 0;
    toggle->onClick.AddListener([&] { ++told; });
    // A known state before the tap makes an unwanted flip inside OnClick visible.
    toggle->SetIsOn(true);
    toggle->OnClick();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(toggle->IsOn()) << "a tap leaves the state to the owner";
}

}  // namespace
}  // namespace hueleaf
