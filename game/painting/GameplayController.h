#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/base/UIView.h"
#include "game/content/ColorGroupConfig.h"
#include "game/painting/DeleteQuestion.h"
#include "game/painting/PaintHistory.h"
#include "game/painting/PaintRedo.h"
#include "game/painting/Picture.h"
#include "game/data/PictureRecovery.h"

namespace hueleaf {

class BaseColorButton;
class BaseColorButtonManager;
class Button;
class ColorSlider;
class DeleteAskView;
class GameplayTutorial;
class Image;
class Picture;
class RectTransform;
class SelectedColorImage;
class UIParticle;
class VariantColorButton;
class VariantColorButtonManager;

// The colouring screen: opens the picture named by the hand-over record, turns taps on layers
// into paint with an undo stack, and offers erase, undo, redo, reset, save and back. Nothing is stored
// until the player leaves by back or through the completion screen, or until the app goes to the
// background or ends while this screen or its completion screen is open: then a picture changed
// since it was opened (a painting tap, a confirmed reset) has its progress stored as back would
// store it, so closing the window never costs the player the colouring. Meanwhile every change is
// kept in a recovery record of its own (PictureRecovery) within a second, for the ends that give
// no warning.
class GameplayController : public UIView {
    HUELEAF_COMPONENT(GameplayController)
public:
    // The colouring screen of the current scene.
    [[nodiscard]] static GameplayController* Instance() { return _instance.Get(); }

    // Raised after every tap that painted (not after a filtered one), with the layer's id.
    Event<int> LayerPainted;

    void Init() override;
    // The first call opens the picture; a later one (the completion screen's continue) brings
    // the screen back with the picture, undo history and colour exactly as they were.
    void Show() override;

    void SaveCurrentWork();
    void DeleteCurrentPicture();
    void SaveCurrentProgress();

    void OnPictureLayerClick(int layerId);
    void OnColorButtonClick(VariantColorButton* variantColorButton);
    void OnBaseColorButtonClick(BaseColorButton* baseColorButton);
    void OnColorSliderValueChanged(float factor);
    void OnBackButtonClick();
    void OnSaveButtonClick();
    void OnResetButtonClick();
    void OnUndoButtonClick();
    // Paints the latest undone paint again, exactly as it had painted, and puts its undo entry
    // back. What undo took back stays redoable until a tap paints, or a reset is confirmed.
    void OnRedoButtonClick();
    void OnEraseButtonClick();
    void OnAcceptDeletePicture(bool isAccept);
    // Keyboard: the same paths as the buttons, and only while those buttons accept presses.
    void OnUndoShortcut();
    void OnRedoShortcut();
    void OnBackShortcut();

    [[nodiscard]] Picture* CurrentPicture() const { return _currentPicture.Get(); }
    [[nodiscard]] Color CurrentColor() const { return _currentColor; }
    [[nodiscard]] bool IsEraseMode() const { return _isEraseMode; }
    [[nodiscard]] const std::vector<PaintHistory>& History() const { return _paintHistory; }
    // Undone paints, the next to redo last.
    [[nodiscard]] const std::vector<PaintRedo>& RedoHistory() const { return _redoHistory; }

    // Set in the layout.
    struct Layout {
        Button* BackButton = nullptr;
        Button* UndoButton = nullptr;
        Button* RedoButton = nullptr;
        Button* EraseButton = nullptr;
        Button* ResetButton = nullptr;
        Button* SaveButton = nullptr;
        Image* EraseModePopup = nullptr;
        UIParticle* EraseModeFx = nullptr;
        RectTransform* PictureContainerPanel = nullptr;
        BaseColorButtonManager* BaseColorButtons = nullptr;
        VariantColorButtonManager* VariantColorButtons = nullptr;
        SelectedColorImage* CurrentColorImage = nullptr;
        ColorSlider* Slider = nullptr;
        GameplayTutorial* Tutorial = nullptr;
        // Opens the completion screen with the picture; that screen is the lobby's, a floor up.
        std::function<void(const Picture&)> ShowCompletion;
    };
    void SetLayout(const Layout& layout);

    void DescribeState(StateWriter& writer) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Update() override;

private:
    [[nodiscard]] bool IsRepaint() const;
    [[nodiscard]] bool IsCanUndo() const { return !_paintHistory.empty(); }
    [[nodiscard]] bool IsCanRedo() const { return !_redoHistory.empty(); }
    [[nodiscard]] bool IsCanSave() const;
    static Task<> OpeningSequence(Ref<GameplayController> screen);
    bool LoadPicture(std::int32_t pictureID);
    // The picture on screen now differs from what is stored / is what is stored (or was left).
    void MarkChanged();
    void MarkStored(bool written);
    [[nodiscard]] PictureData PictureOnScreen() const;
    void SetCurrentColor(Color color);
    // The paint of a tap or a redo: the undo entry pushed, the fill applied, the buttons updated.
    void PaintWithHistory(const PaintHistory& entry, Color color, ColorType colorType, OverlayType overlay);
    void EnableEraseMode();
    void DisableEraseMode();
    void UpdateButtons();
    void BindButton(const Ref<Button>& button, void (GameplayController::*handler)());
    static void ClickFeedback();

    static inline Ref<GameplayController> _instance;

    Ref<Button> _backButton;
    Ref<Button> _undoButton;
    Ref<Button> _redoButton;
    Ref<Button> _eraseButton;
    Ref<Button> _resetButton;
    Ref<Button> _saveButton;
    Ref<Image> _eraseModePopup;
    Ref<UIParticle> _eraseModeFx;
    Ref<RectTransform> _pictureContainerPanel;
    Ref<BaseColorButtonManager> _baseColorButtonManager;
    Ref<VariantColorButtonManager> _variantColorButtonManager;
    Ref<SelectedColorImage> _currentColorImage;
    Ref<ColorSlider> _colorSlider;
    Ref<GameplayTutorial> _gameplayTutorial;
    std::function<void(const Picture&)> _showCompletion;

    Ref<Picture> _currentPicture;
    ColorGroupConfig _currentColorConfig;
    Color _currentBaseColor = Color::White();
    Color _currentColor = Color::White();
    std::vector<PaintHistory> _paintHistory;
    std::vector<PaintRedo> _redoHistory;
    bool _isEraseMode = false;
    bool _isInteraction = false;
    // The picture on screen differs from what leaving it would store: set by a painting tap and a
    // confirmed reset, cleared whenever the progress is stored or the screen is left without it.
    bool _hasUnsavedChanges = false;
    PictureRecovery _recovery;

    // Listener handles, so that each binding is removed from the list it joined.
    struct Binding {
        Ref<Button> button;
        std::uint64_t handle = 0;
    };
    std::vector<Binding> _buttonBindings;
    std::uint64_t _layerBinding = 0;
    std::uint64_t _variantBinding = 0;
    std::uint64_t _baseBinding = 0;
    std::uint64_t _sliderBinding = 0;
    // The confirmation asked by a reset, until it answers.
    DeleteQuestion _deleteQuestion;
};

}  // namespace hueleaf
