#pragma once
#include "engine/core/Math.h"

namespace hueleaf {

class GameObject;
class GameplayController;
class GameplayTutorial;
class OrientedPlaces;
class PictureZoomController;
class Button;
class Image;
class PaintFx;
class RectTransform;
class UIParticle;

// The "Gameplay" scene: the colouring screen with its palette, tutorial hands and praise, the
// completion screen and the delete confirmation, registered with the scene's UIManager.
class GameplaySceneLayout {
public:
    // Reference pixels from the top of the screen.
    static constexpr float kTopBarTop = 40.0f;
    static constexpr float kButtonSize = 120.0f;
    static constexpr float kCardTop = 190.0f;
    static constexpr float kCardSize = 1000.0f;
    static constexpr float kViewportInset = 44.0f;

    // On a screen wider than 4:3 the screen is laid out in landscape (2160 x 1215 reference
    // pixels): the picture in the left-hand half, the top bar and the palette in the right-hand
    // one. Each band keeps its portrait layout and moves by its shift (x right, y down).
    static constexpr Vector2 kLandscapePictureShift{0.0f, -130.0f};
    static constexpr Vector2 kLandscapeTopBarShift{1080.0f, 0.0f};
    static constexpr Vector2 kLandscapePaletteShift{1080.0f, -1010.0f};
    // The eraser notice and the desktop controls' first-run hint: the column has room below the
    // progress row, so there they cover nothing.
    static constexpr Vector2 kLandscapeNoticeShift{1080.0f - 30.0f, -870.0f};
    // Between the landscape palette and the window's right edge and the banner's strip.
    static constexpr float kLandscapeMargin = 30.0f;

    static GameplayController* Build();
    // Where the screen's controls go in landscape; the one place that says so.
    static OrientedPlaces LandscapePlaces(GameObject& screen);

private:
    struct TopBar {
        Button* Back = nullptr;
        Button* Undo = nullptr;
        Button* Redo = nullptr;
        Button* Erase = nullptr;
        Button* Reset = nullptr;
        Button* Save = nullptr;
    };
    static TopBar BuildTopBar(GameObject* screen);
    // The card, the pinch-zoom view and the zoom button; returns the picture's container.
    static RectTransform* BuildPictureArea(GameObject* screen);
    static Image* BuildEraseNotice(GameObject* screen, Button* eraseButton, UIParticle*& sparkles);
    static GameplayTutorial* BuildTutorialHands(GameObject* screen);
    static PaintFx* BuildPaintFx(GameObject* screen);
    // The screen's canvas follows the orientation, and its controls move with it.
    static void FollowOrientation(GameObject* screen);
};

}  // namespace hueleaf
