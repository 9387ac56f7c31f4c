/*
 * Runs the colouring screen: it opens a picture from its catalogue template, paints tapped layers
 * in the current colour, keeps undo and redo stacks and stores the result. Input arrives as events
 * from layers, colour buttons, the slider and the screen's own buttons, bound in OnEnable and
 * released in OnDisable. A group pick leads to a shade pick, which sets the base colour that the
 * slider then varies. Paints, undos and redos mark the picture as changed, and a successful save
 * drops the recovery record. Show loads a picture only when none is on screen yet.
 */
#include "game/painting/GameplayController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticle.h"
#include "game/base/Helpers.h"
#include "game/base/ScreenCollaborators.h"
#include "game/base/TaskHelper.h"
#include "game/base/UIManager.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/data/DataManager.h"
#include "game/painting/BaseColorButton.h"
#include "game/painting/BaseColorButtonManager.h"
#include "game/painting/ColorSlider.h"
#include "game/painting/DeleteAskView.h"
#include "game/painting/GameplayTutorial.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"
#include "game/painting/SelectedColorImage.h"
#include "game/painting/VariantColorButton.h"
#include "game/painting/VariantColorButtonManager.h"
#include "game/painting/VibrationManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneComunicator.h"
#include "platform/AudioPlayer.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

namespace {

AudioPlayer& Audio() { return Services::Current().Audio(); }

PersistentData& HandOver() { return SceneComunicator::Instance()->PersistentData; }

// Sound effects are muted while the screen opens (its own first shade pick clicks), and must come
// back however the opening ends: finished, or cut short by a scene change at its wait.
struct SoundMutedWhileOpening {
    SoundMutedWhileOpening() { Audio().SetSoundVolume(0.0f); }
    ~SoundMutedWhileOpening() { Audio().SetSoundVolume(1.0f); }
    // A copy's destructor would turn the sound back on while the opening is still running, so
    // copies are barred.
    SoundMutedWhileOpening(const SoundMutedWhileOpening&) = delete;
    SoundMutedWhileOpening& operator=(const SoundMutedWhileOpening&) = delete;
};

}  // namespace

void GameplayController::Awake() {
    UIView::Awake();
    _instance = this;
}

// Needed before OnEnable, which binds only the buttons and the slider it finds set.
void GameplayController::SetLayout(const Layout& layout) {
    _backButton = layout.BackButton;
    _undoButton = layout.UndoButton;
    _redoButton = layout.RedoButton;
    _eraseButton = layout.EraseButton;
    _resetButton = layout.ResetButton;
    _saveButton = layout.SaveButton;
    _eraseModePopup = layout.EraseModePopup;
    _eraseModeFx = layout.EraseModeFx;
    _pictureContainerPanel = layout.PictureContainerPanel;
    _baseColorButtonManager = layout.BaseColorButtons;
    _variantColorButtonManager = layout.VariantColorButtons;
    _currentColorImage = layout.CurrentColorImage;
    _colorSlider = layout.Slider;
    _gameplayTutorial = layout.Tutorial;
    _showCompletion = layout.ShowCompletion;
}

// Adds the handler and keeps button and handle together, so that OnDisable can release them all in
// one loop. A button missing from the layout is skipped, and the later code checks for null in the
// same way.
void GameplayController::BindButton(const Ref<Button>& button, void (GameplayController::*handler)()) {
    if (!button) return;
    _buttonBindings.push_back({button, button->onClick.AddListener([this, handler] { (this->*handler)(); })});
}

void GameplayController::OnEnable() {
    _layerBinding = PictureLayer::onClick.AddListener([this](int id) { OnPictureLayerClick(id); });
    _variantBinding = VariantColorButton::Clicked.AddListener([this](VariantColorButton* b) { OnColorButtonClick(b); });
    _baseBinding = BaseColorButton::Clicked.AddListener([this](BaseColorButton* b) { OnBaseColorButtonClick(b); });
    BindButton(_backButton, &GameplayController::OnBackButtonClick);
    BindButton(_saveButton, &GameplayController::OnSaveButtonClick);
    BindButton(_resetButton, &GameplayController::OnResetButtonClick);
    BindButton(_undoButton, &GameplayController::OnUndoButtonClick);
    BindButton(_redoButton, &GameplayController::OnRedoButtonClick);
    BindButton(_eraseButton, &GameplayController::OnEraseButtonClick);
    if (_colorSlider)
        _sliderBinding = _colorSlider->ValueChanged.AddListener([this](float f) { OnColorSliderValueChanged(f); });
}

void GameplayController::OnDisable() {
    PictureLayer::onClick.RemoveListener(_layerBinding);
    VariantColorButton::Clicked.RemoveListener(_variantBinding);
    BaseColorButton::Clicked.RemoveListener(_baseBinding);
    for (const Binding& binding : _buttonBindings)
        if (binding.button) binding.button->onClick.RemoveListener(binding.handle);
    _buttonBindings.clear();
    if (_colorSlider) _colorSlider->ValueChanged.RemoveListener(_sliderBinding);
    // An open question would otherwise still deliver its answer to this screen while it is
    // disabled.
    _deleteQuestion.Withdraw();
    _layerBinding = _variantBinding = _baseBinding = _sliderBinding = 0;
}

void GameplayController::Init() {
    UIView::Init();
    // Has to happen before the first Show, because the opening presses the first of these buttons.
    if (_baseColorButtonManager) _baseColorButtonManager->SpawnBaseColorButtons();
    // Also puts the popup and the effect into their off state, whatever the layout left them in.
    DisableEraseMode();
}

void GameplayController::Show() {
    if (_currentPicture) {
        // Coming back from the completion screen: the picture on screen is the work in progress,
        // newer than anything stored, so it stays as it is, with its undo history and colour.
        UIView::Show();
        UpdateButtons();
        return;
    }
    OpeningSequence(this);
}

Task<> GameplayController::OpeningSequence(Ref<GameplayController> screen) {
    SoundMutedWhileOpening muted;
    // A failed load ends the opening with the screen not shown and _currentPicture untouched, so a
    // later Show tries to load again.
    if (!screen->LoadPicture(HandOver().SelectedPictureID)) co_return;
    screen->_paintHistory.clear();
    screen->_redoHistory.clear();
    screen->UpdateButtons();
    if (screen->_baseColorButtonManager && !screen->_baseColorButtonManager->ColorButtons.empty()) {
        // The first group is chosen through its own button, so the opening takes the same path as
        // a player's pick: OnBaseColorButtonClick fills the shades and presses the first one.
        if (BaseColorButton* first = screen->_baseColorButtonManager->ColorButtons.front().Get()) first->OnSelfClick();
    }
    if (screen->_gameplayTutorial) screen->_gameplayTutorial->StartTutorial();
    // The base version is called by name, since a plain Show() would come back into this class's
    // own Show.
    screen->UIView::Show();
    // A scene change cancels this wait; the guard above still brings the sound back.
    co_await TaskHelper::Delay(0.3f);
}

bool GameplayController::IsRepaint() const { return HandOver().IsRepaint; }

// Saving needs a paint or redo on this screen as well as the picture's own consent. Undoing
// everything does not clear _isInteraction.
bool GameplayController::IsCanSave() const { return _currentPicture && _currentPicture->IsCanSave() && _isInteraction; }

// Copies the picture's template under this screen and fills it with stored data. It returns false,
// before anything is created, when the catalogue, the entry, its template or the container panel
// is missing.
bool GameplayController::LoadPicture(std::int32_t pictureID) {
    const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>();
    const PictureConfig* entry = catalogue ? catalogue->GetPicture(pictureID) : nullptr;
    if (entry == nullptr || !entry->Template.Get() || !_pictureContainerPanel) {
        Log::Error("GameplayController: picture " + std::to_string(pictureID) + " cannot be opened");
        return false;
    }
    const std::shared_ptr<MyWorkData> work = HandOver().CurrentMyWorkData;
    // A repaint starts from the handed-over work. Without such a work, even a repaint falls back
    // to the data kept under the picture's ID.
    const std::shared_ptr<PictureData> data = IsRepaint() && work
                                                  ? DataManager::Instance()->OverrideCurrentPictureData(*work)
                                                  : DataManager::Instance()->GetCurrentPictureData(pictureID);
    Picture* picture = Instantiate(*entry->Template.Get(), GetGameObject())->GetComponent<Picture>();
    _currentPicture = picture;
    picture->Init(*_pictureContainerPanel, true);
    picture->SetID(entry->ID);
    // With no stored data the picture stays as Init left it.
    if (data) picture->LoadData(*data);
    return true;
}

// Call this after a change to either history or to _isInteraction. The keyboard shortcuts read the
// buttons' state too, so a stale button would also let through or block the wrong key.
void GameplayController::UpdateButtons() {
    if (_undoButton) _undoButton->SetInteractable(IsCanUndo());
    if (_redoButton) _redoButton->SetInteractable(IsCanRedo());
    if (_saveButton) _saveButton->SetInteractable(IsCanSave());
}

void GameplayController::ClickFeedback() {
    Audio().PlaySound(Sounds::Click);
    VibrationManager::Vibrate(0.05f, 0.0f);
}

void GameplayController::OnPictureLayerClick(int layerId) {
    if (!_currentPicture) return;
    PictureLayer* layer = _currentPicture->GetLayer(layerId);
    if (layer == nullptr) return;
    // The same layer tapped again with the colour it had before its latest paint changes nothing.
    if (!_paintHistory.empty() && _paintHistory.back().LayerId == layerId && _paintHistory.back().Color == _currentColor)
        return;
    Audio().PlaySound(Sounds::ChangeColor);
    VibrationManager::Vibrate(0.05f, 0.0f);
    // A new paint (an erase too) makes what was undone before it stale.
    _redoHistory.clear();
    // Read before painting, because this colour is what undo puts back. Tapping white layer 7 with
    // blue records {7, white}.
    const PaintHistory entry{layerId, layer->CurrentColor()};
    // Erasing is a paint in plain white, so it goes through the same history and can be undone
    // like other paints.
    if (_isEraseMode)
        PaintWithHistory(entry, Color::White(), ColorType::Normal, OverlayType::Normal);
    else
        PaintWithHistory(entry, _currentColor, _currentColorConfig.Type, _currentColorConfig.OverlayType);
    // Raised for taps only: a redo paints through PaintWithHistory and does not reach this line.
    LayerPainted.Invoke(layerId);
}

// Shared by taps and redo. It leaves the redo stack to the caller: a tap has cleared it, while a
// redo has popped one entry and keeps the rest. _currentPicture must be set, which both callers
// check first.
void GameplayController::PaintWithHistory(const PaintHistory& entry, Color color, ColorType colorType, OverlayType overlay) {
    _paintHistory.push_back(entry);
    _currentPicture->PaintLayer(entry.LayerId, color, colorType, overlay);
    _isInteraction = true;
    MarkChanged();
    // Comes last because it reads the history and the interaction flag changed above.
    UpdateButtons();
}

void GameplayController::OnUndoButtonClick() {
    if (_paintHistory.empty()) return;
    ClickFeedback();
    // A copy, not a reference: pop_back destroys the element while the lines below still need it.
    const PaintHistory entry = _paintHistory.back();
    _paintHistory.pop_back();
    if (_currentPicture) {
        // The layer still shows the fill of the paint being undone: that is what redo gives back.
        if (const PictureLayer* layer = _currentPicture->GetLayer(entry.LayerId))
            _redoHistory.push_back({entry, layer->CurrentColor(), layer->CurrentType(), layer->CurrentOverlay()});
        _currentPicture->PaintLayer(entry.LayerId, entry.Color, ColorType::Normal, OverlayType::Normal);
        MarkChanged();
    }
    UpdateButtons();
}

void GameplayController::OnRedoButtonClick() {
    if (_redoHistory.empty() || !_currentPicture) return;
    ClickFeedback();
    const PaintRedo redo = _redoHistory.back();
    _redoHistory.pop_back();
    // The original entry goes back on the undo stack unchanged, so the next undo returns to the
    // same earlier colour. For white layer 7 painted blue, undo moves {7, white} to the redo stack
    // together with blue; redo pushes {7, white} back and paints blue.
    PaintWithHistory(redo.Undone, redo.Color, redo.Type, redo.Overlay);
}

void GameplayController::OnBaseColorButtonClick(BaseColorButton* baseColorButton) {
    // Picking a colour ends erasing, since in erase mode a tap paints white and would ignore the
    // pick.
    if (_isEraseMode) DisableEraseMode();
    // Set before the first shade is pressed below, because SetCurrentColor takes the fill type and
    // overlay from it.
    _currentColorConfig = baseColorButton->Config();
    if (!_variantColorButtonManager) return;
    _variantColorButtonManager->UpdateVariantColors(_currentColorConfig.VariantColors, _currentColorConfig.Type,
                                                    _currentColorConfig.OverlayType);
    if (!_variantColorButtonManager->ColorButtons.empty())
        if (VariantColorButton* first = _variantColorButtonManager->ColorButtons.front().Get()) first->OnClick();
}

void GameplayController::OnColorButtonClick(VariantColorButton* variantColorButton) {
    if (_isEraseMode) DisableEraseMode();
    SetCurrentColor(variantColorButton->Color());
    // LoadColor recentres the handle without raising ValueChanged, so the shade just set is not
    // altered by the slider's previous position.
    if (_colorSlider) _colorSlider->LoadColor(variantColorButton->Color());
}

void GameplayController::SetCurrentColor(Color color) {
    if (_currentColorImage) {
        RectTransform* swatch = _currentColorImage->GetRectTransform();
        // Stops a punch still running from the last pick and restores full size, or quick picks
        // would start the next punch from a swatch caught at an odd scale.
        Tweens::Kill(swatch);
        swatch->SetLocalScale(1.0f);
        Tweens::DOPunchScale(swatch, {0.2f, 0.2f, 0.2f}, 0.2f, 10, 1.0f);
    }
    _currentColor = color;
    // The slider works from this copy of the picked shade, which stays put while _currentColor
    // moves.
    _currentBaseColor = color;
    if (_currentColorImage) _currentColorImage->ChangeColor(color, _currentColorConfig.Type, _currentColorConfig.OverlayType);
}

void GameplayController::OnColorSliderValueChanged(float factor) {
    // Worked out from the base shade, not from the last result, so steps do not add up: going from
    // 0.2 to 0.7 gives the same colour as going straight to 0.7.
    _currentColor = Helpers::GetNewColorByFactor(_currentBaseColor, factor);
    if (_currentColorImage)
        _currentColorImage->ChangeColor(_currentColor, _currentColorConfig.Type, _currentColorConfig.OverlayType);
}

void GameplayController::OnEraseButtonClick() {
    ClickFeedback();
    if (_isEraseMode)
        DisableEraseMode();
    else
        EnableEraseMode();
}

void GameplayController::EnableEraseMode() {
    _isEraseMode = true;
    if (_eraseModeFx) {
        _eraseModeFx->Refresh();
        _eraseModeFx->Play();
    }
    if (_eraseModePopup) _eraseModePopup->GetGameObject()->SetActive(true);
}

void GameplayController::DisableEraseMode() {
    _isEraseMode = false;
    if (_eraseButton) {
        // A tween still running on the button would overwrite the scale set on the next line.
        Tweens::Kill(_eraseButton->GetRectTransform());
        _eraseButton->GetRectTransform()->SetLocalScale(1.0f);
    }
    if (_eraseModePopup) _eraseModePopup->GetGameObject()->SetActive(false);
    if (_eraseModeFx) {
        _eraseModeFx->Stop();
        _eraseModeFx->Refresh();
    }
}

// Saving and leaving happen inside the ad callback, so the picture stays on screen until that
// callback runs. The Ref lets it stop early if the screen has been destroyed by then.
void GameplayController::OnBackButtonClick() {
    Audio().PlaySound(Sounds::Click);
    ScreenCollaborators::LoadBannerAds();
    Ref<GameplayController> self = this;
    ScreenCollaborators::ShowAdUnit(
        [self] {
            if (!self) return;
            ScreenCollaborators::SetDone();
            HandOver().IsShowMyWork = false;
            VibrationManager::Vibrate(0.05f, 0.0f);
            // Stored before the lobby takes over. This keeps only the picture in progress;
            // SaveCurrentWork is the one that also writes to the player's works.
            self->SaveCurrentProgress();
            self->UIView::Hide();
            GameManager::Instance()->BackToLobby();
        },
        "back_home");
}

void GameplayController::OnSaveButtonClick() {
    ClickFeedback();
    ScreenCollaborators::LoadBannerAds();
    // Picture 12 is logged as "picture_12", and a missing picture as "picture_0".
    ScreenCollaborators::LogPictureEndEvent("picture_" + std::to_string(_currentPicture ? _currentPicture->ID() : 0));
    Ref<GameplayController> self = this;
    ScreenCollaborators::ShowAdUnit(
        [self] {
            if (!self) return;
            ScreenCollaborators::SetDone();
            // Nothing is stored here: the picture is handed to the completion callback from the
            // layout. _currentPicture stays set, which is how Show knows to resume it when the
            // player comes back.
            if (self->_showCompletion && self->_currentPicture) self->_showCompletion(*self->_currentPicture);
            self->UIView::Hide();
        },
        "save_click");
}

void GameplayController::OnResetButtonClick() {
    ClickFeedback();
    ScreenCollaborators::LoadBannerAds();
    Ref<GameplayController> self = this;
    ScreenCollaborators::ShowAdUnit(
        [self] {
            // Looked up when the callback runs, not when the button is pressed, so the dialog used
            // is the one present at that time.
            auto* ask = UIManager::Instance()->GetView<DeleteAskView>();
            if (!self || !ask) return;
            self->_deleteQuestion.Ask(*ask, [self](bool yes) {
                if (self) self->OnAcceptDeletePicture(yes);
            });
        },
        "deleted");
}

void GameplayController::OnAcceptDeletePicture(bool isAccept) {
    // Withdrawn for yes and no alike. The dialog's answer event is shared, so a listener left
    // behind would reset this picture on the answer to someone else's question.
    _deleteQuestion.Withdraw();
    if (!isAccept) return;
    DeleteCurrentPicture();
    // The white picture now on screen is what back would store.
    MarkChanged();
}

void GameplayController::DeleteCurrentPicture() {
    if (_currentPicture) _currentPicture->OnReset();
    if (_saveButton) _saveButton->SetInteractable(false);
    if (_undoButton) _undoButton->SetInteractable(false);
    if (_redoButton) _redoButton->SetInteractable(false);
    // The entries describe fills that the reset has just removed, so neither stack may outlive it.
    _paintHistory.clear();
    _redoHistory.clear();
    // The completion screen's delete leaves for the lobby storing nothing; a close on the way out
    // stores nothing either, and nothing of the deleted paint may come back after a crash. A reset
    // on this screen marks the change again (above).
    MarkStored(true);
}

void GameplayController::SaveCurrentProgress() {
    if (!_currentPicture) return;
    // The outcome of the write is passed on, so the recovery record goes only when the picture was
    // really stored.
    MarkStored(DataManager::Instance()->SaveCurrentPictureData(_currentPicture->GetPictureData()));
}

void GameplayController::MarkChanged() {
    _hasUnsavedChanges = true;
    // _recovery gets a function instead of the data, so the picture is collected only if _recovery
    // calls it.
    _recovery.Changed([this] { return PictureOnScreen(); });
}

void GameplayController::MarkStored(bool written) {
    _hasUnsavedChanges = false;
    // A save that did not reach the disk leaves the record, which holds just what it meant to store.
    if (written) _recovery.Drop();
}

PictureData GameplayController::PictureOnScreen() const {
    return _currentPicture ? _currentPicture->GetPictureData() : PictureData{};
}

void GameplayController::Update() {
    // Without a picture, PictureOnScreen returns empty data, and the check keeps that out of the
    // recovery record.
    if (_currentPicture) _recovery.WriteIfDue([this] { return PictureOnScreen(); });
}

void GameplayController::OnApplicationPause(bool paused) {
    // Acts on going into the pause, not on resuming. The flag matters after a delete from the
    // completion screen: DeleteCurrentPicture has cleared it, so neither pause nor quit stores the
    // emptied picture.
    if (paused && _hasUnsavedChanges) SaveCurrentProgress();
}

void GameplayController::OnApplicationQuit() {
    if (_hasUnsavedChanges) SaveCurrentProgress();
}

// Stores one snapshot in two places: as the picture in progress and as a work of the player. A
// repaint with a known work overwrites that work, and other cases go to SaveMyWorkData. The result
// of the final Save decides whether the recovery record is dropped.
void GameplayController::SaveCurrentWork() {
    if (!_currentPicture) return;
    const PictureData data = _currentPicture->GetPictureData();
    DataManager::Instance()->SaveCurrentPictureData(data);
    const std::shared_ptr<MyWorkData> work = HandOver().CurrentMyWorkData;
    if (IsRepaint() && work)
        DataManager::Instance()->OverrideMyWorkData(*work, data);
    else
        DataManager::Instance()->SaveMyWorkData(data);
    MarkStored(DataManager::Instance()->Save());
}

// The shortcuts follow the buttons: a key does nothing while the screen is not showing or its
// button is missing or not interactable. Undo with an empty history is therefore stopped here,
// before the handler's own check.
void GameplayController::OnUndoShortcut() {
    if (_isShowing && _undoButton && _undoButton->IsInteractable()) OnUndoButtonClick();
}

void GameplayController::OnRedoShortcut() {
    if (_isShowing && _redoButton && _redoButton->IsInteractable()) OnRedoButtonClick();
}

void GameplayController::OnBackShortcut() {
    if (_isShowing && _backButton && _backButton->IsInteractable()) OnBackButtonClick();
}

void GameplayController::DescribeState(StateWriter& writer) const {
    UIView::DescribeState(writer);
    writer.Set("color", ColorUtility::ToHtmlStringRGBA(_currentColor));
    writer.Set("group", _currentColorConfig.ColorName);
    writer.Set("eraseMode", _isEraseMode);
    writer.Set("undo", static_cast<int>(_paintHistory.size()));
    writer.Set("redo", static_cast<int>(_redoHistory.size()));
}

}  // namespace hueleaf
