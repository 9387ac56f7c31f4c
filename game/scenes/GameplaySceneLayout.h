#pragma once

namespace hueleaf {

class GameObject;
class GameplayController;
class GameplayTutorial;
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

    static GameplayController* Build();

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
};

}  // namespace hueleaf
