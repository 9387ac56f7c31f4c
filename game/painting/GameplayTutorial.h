#pragma once
#include <cstdint>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class BaseColorButton;
class GameObject;
class VariantColorButton;

// The first-time lesson of the colouring screen: pick a shade, tap a layer, pick another group,
// pick a shade of it, tap a layer. Each step shows one hand and waits for the player to do what
// it points at; it never blocks or changes what the player does.
class GameplayTutorial : public Component {
    HUELEAF_COMPONENT(GameplayTutorial)
public:
    // Starts the lesson when no lesson has started on this device before.
    void StartTutorial();
    void StopTutorial();

    void TutorialSelectColor();
    void TutorialClickLayer();
    void TutorialChangeBaseColor();
    void TutorialSelectColor2();
    void TutorialClickLayer2();

    void OnClickToColorButton(VariantColorButton* button);
    void OnClickPictureLayer(int layerID);
    // Ends step 3 at once, and begins step 4 one frame later.
    void OnBaseColorButtonClicked(BaseColorButton* button);
    void OnClickToColorButton2(VariantColorButton* button);
    void OnClickPictureLayer2(int layerID);

    // Set in the layout; each hand is hidden there.
    void SetHands(GameObject* clickColorHand, GameObject* clickLayerHand, GameObject* clickBaseColorHand);

protected:
    // The scene is going away: no step listener may outlive it.
    void OnDestroy() override;

private:
    [[nodiscard]] static bool IsPlayTutorial();
    static Task<> BeginStepFourNextFrame(Ref<GameplayTutorial> tutorial);
    static void ShowHand(const Ref<GameObject>& hand, bool show);
    void StopListening();

    Ref<GameObject> _clickColorTutorialHand;
    Ref<GameObject> _clickLayerTutorialHand;
    Ref<GameObject> _clickBaseColorTutorialHand;
    // One per step listener; 0 while that listener is not registered.
    std::uint64_t _colorBinding = 0;
    std::uint64_t _layerBinding = 0;
    std::uint64_t _baseColorBinding = 0;
    std::uint64_t _color2Binding = 0;
    std::uint64_t _layer2Binding = 0;
};

}  // namespace hueleaf
