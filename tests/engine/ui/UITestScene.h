#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace hueleaf::uitest {

// A running scene on a 1080 x 1920 screen, where a root canvas maps reference pixels one to one
// onto screen pixels, with helpers to place UI by its lower-left corner.
class UITestScene : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
    }

    static Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        GameObject* object = GameObject::Create(name);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // An object whose rectangle, in its parent's space, has its lower-left corner at (x, y)
    // measured from the parent's lower-left corner.
    static GameObject* Place(GameObject* parent, const std::string& name, Rect rect) {
        GameObject* object = GameObject::Create(name, parent);
        object->GetRectTransform()->PlaceFromLowerLeft(rect);
        return object;
    }

    static Image* PlaceImage(GameObject* parent, const std::string& name, Rect rect) {
        return Place(parent, name, rect)->AddComponent<Image>();
    }

    // A sprite of `width` x `height` alpha pixels; `opaque(x, y)` (x right, y down from the top
    // row, as stored) decides which are fully opaque, the rest are fully transparent.
    template <class Opaque>
    static std::shared_ptr<const Sprite> MakeSprite(const std::string& name, int width, int height, Opaque opaque) {
        PixelBuffer pixels;
        pixels.width = width;
        pixels.height = height;
        pixels.stride = width;
        pixels.format = PixelFormat::Alpha8;
        pixels.bytes.assign(static_cast<std::size_t>(width) * height, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (opaque(x, y)) pixels.bytes[static_cast<std::size_t>(y) * width + x] = 255;
        return Sprite::Make(name, std::move(pixels));
    }

    // The object the topmost hit lands on, or none.
    static GameObject* TopHit(Vector2 point) {
        const auto hits = EventSystem::Current().RaycastAll(point);
        return hits.empty() ? nullptr : hits.front().gameObject;
    }

    void Tap(Vector2 point, int pointer = 0) {
        EventSystem& events = EventSystem::Current();
        events.PointerDown(pointer, point);
        events.PointerUp(pointer, point);
        engine.Frame(Engine::kHeadlessStep);
    }

    Engine engine;
};

}  // namespace hueleaf::uitest
