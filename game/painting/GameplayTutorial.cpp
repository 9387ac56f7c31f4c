/*
 * Runs the lesson as a chain of one-shot listeners: each step shows a hand and subscribes to a
 * click event, and its handler unsubscribes, hides the hand and leads to the next step. The step
 * after the base colour pick is the one that starts through a coroutine, a frame later. The last
 * layer tap ends in StopTutorial, which reports completion to DataManager. The stored handles tell
 * which listener is registered, and OnDestroy uses them to drop what remains, because the click
 * events are static and do not belong to this component.
 */
#include "game/painting/GameplayTutorial.h"

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/painting/BaseColorButton.h"
#include "game/painting/PictureLayer.h"
#include "game/painting/VariantColorButton.h"

namespace hueleaf {

namespace {

// Zero means no listener, so calling this again for the same step does nothing. Clearing the
// handle after removal is what lets StopListening go through all five without knowing which step
// is current.
template <class EventType>
void Leave(EventType& event, std::uint64_t& binding) {
    if (binding != 0) event.RemoveListener(binding);
    binding = 0;
}

}  // namespace

bool GameplayTutorial::IsPlayTutorial() {
    const auto* data = DataManager::Instance()->GameData();
    // Without loaded game data the lesson counts as not wanted, which also protects StartTutorial
    // from writing through a null pointer.
    return data != nullptr && !data->IsCompleteTutorial;
}

void GameplayTutorial::StartTutorial() {
    if (!IsPlayTutorial()) return;
    // Marked as done before it runs: a lesson abandoned half-way is never offered again.
    DataManager::Instance()->GameData()->IsCompleteTutorial = true;
    DataManager::Instance()->Save();
    TutorialSelectColor();
}

void GameplayTutorial::StopTutorial() {
    ShowHand(_clickColorTutorialHand, false);
    ShowHand(_clickLayerTutorialHand, false);
    ShowHand(_clickBaseColorTutorialHand, false);
    DataManager::Instance()->CompleteTutorial();
}

void GameplayTutorial::TutorialSelectColor() {
    ShowHand(_clickColorTutorialHand, true);
    _colorBinding = VariantColorButton::Clicked.AddListener([this](VariantColorButton* b) { OnClickToColorButton(b); });
}

void GameplayTutorial::TutorialClickLayer() {
    _layerBinding = PictureLayer::onClick.AddListener([this](int id) { OnClickPictureLayer(id); });
    ShowHand(_clickLayerTutorialHand, true);
}

void GameplayTutorial::TutorialChangeBaseColor() {
    _baseColorBinding = BaseColorButton::Clicked.AddListener([this](BaseColorButton* b) { OnBaseColorButtonClicked(b); });
    ShowHand(_clickBaseColorTutorialHand, true);
}

void GameplayTutorial::TutorialSelectColor2() {
    ShowHand(_clickColorTutorialHand, true);
    _color2Binding = VariantColorButton::Clicked.AddListener([this](VariantColorButton* b) { OnClickToColorButton2(b); });
}

void GameplayTutorial::TutorialClickLayer2() {
    _layer2Binding = PictureLayer::onClick.AddListener([this](int id) { OnClickPictureLayer2(id); });
    ShowHand(_clickLayerTutorialHand, true);
}

void GameplayTutorial::OnClickToColorButton(VariantColorButton*) {
    // Leaving before the next step begins makes the step count once: later shade picks no longer
    // reach this handler, so they cannot start a second layer step.
    Leave(VariantColorButton::Clicked, _colorBinding);
    ShowHand(_clickColorTutorialHand, false);
    TutorialClickLayer();
}

void GameplayTutorial::OnClickPictureLayer(int) {
    Leave(PictureLayer::onClick, _layerBinding);
    ShowHand(_clickLayerTutorialHand, false);
    TutorialChangeBaseColor();
}

void GameplayTutorial::OnBaseColorButtonClicked(BaseColorButton*) {
    Leave(BaseColorButton::Clicked, _baseColorBinding);
    ShowHand(_clickBaseColorTutorialHand, false);
    // The group pick has just picked its first shade too; waiting a frame keeps that automatic
    // pick from ending the next step before the player has seen its hand.
    BeginStepFourNextFrame(this);
}

// The reference is taken by value, so the suspended coroutine keeps its own copy to test on
// resuming. During the wait no step listener is registered, and a shade picked then does not
// advance the lesson.
Task<> GameplayTutorial::BeginStepFourNextFrame(Ref<GameplayTutorial> tutorial) {
    co_await NextFrame();
    // The scene may have ended during that frame.
    if (tutorial) tutorial->TutorialSelectColor2();
}

void GameplayTutorial::OnClickToColorButton2(VariantColorButton*) {
    // This step has its own handle and handler although it listens to the same event as the first,
    // because its pick must lead to the closing layer tap and not back to the base colour step.
    Leave(VariantColorButton::Clicked, _color2Binding);
    ShowHand(_clickColorTutorialHand, false);
    TutorialClickLayer2();
}

void GameplayTutorial::OnClickPictureLayer2(int) {
    Leave(PictureLayer::onClick, _layer2Binding);
    ShowHand(_clickLayerTutorialHand, false);
    StopTutorial();
}

void GameplayTutorial::SetHands(GameObject* clickColorHand, GameObject* clickLayerHand, GameObject* clickBaseColorHand) {
    _clickColorTutorialHand = clickColorHand;
    _clickLayerTutorialHand = clickLayerHand;
    _clickBaseColorTutorialHand = clickBaseColorHand;
}

void GameplayTutorial::ShowHand(const Ref<GameObject>& hand, bool show) {
    if (hand) hand->SetActive(show);
}

void GameplayTutorial::OnDestroy() { StopListening(); }

void GameplayTutorial::StopListening() {
    Leave(VariantColorButton::Clicked, _colorBinding);
    Leave(PictureLayer::onClick, _layerBinding);
    Leave(BaseColorButton::Clicked, _baseColorBinding);
    Leave(VariantColorButton::Clicked, _color2Binding);
    Leave(PictureLayer::onClick, _layer2Binding);
}

}  // namespace hueleaf
