/*
 * Covers scene changes with an overlay whose object is kept across loads. `Show` raises the
 * canvas, optionally starts the picture panel, and schedules `Hide` for when the time is up.
 * `_isShowing` makes repeated raising or lowering harmless, while `_currentPreview` tracks the one
 * picture copy on display. The picture is chosen by the selected ID in `SceneComunicator`, which
 * must therefore be set before `Show` is called.
 */
#include "game/shell/LoadingScreen.h"

#include "engine/async/Wait.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/base/Helpers.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/shell/SceneComunicator.h"

namespace hueleaf {

void LoadingScreen::Awake() {
    Engine::Current().Scenes().DontDestroyOnLoad(*GetGameObject());
    // Parts already set by the layout are kept; only missing ones are looked up on this object.
    if (!_canvas) _canvas = GetComponent<Canvas>();
    if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
    if (_canvas) _canvas->SetEnabled(false);
    // The flag must match the disabled canvas, or the first `ShowCanvas` would return early.
    _isShowing = false;
}

void LoadingScreen::Show(float loadingTime, bool isShowPicture) {
    ShowCanvas();
    // `Hide` leaves the panel as it was, so it is switched off here. Otherwise a plain return to
    // the lobby could show the panel from an earlier picture load.
    if (_pictureLoadingPanel) _pictureLoadingPanel->SetActive(false);
    if (isShowPicture) PlayPictureLoadingAnimation(loadingTime);
    // Not awaited: `Show` returns at once and the overlay comes down later.
    HideAfter(loadingTime);
}

Task<> LoadingScreen::HideAfter(float loadingTime) {
    // The wait can outlast this object, so the coroutine goes through a `Ref` instead of relying
    // on `this`.
    Ref<LoadingScreen> self(this);
    // No cancellation token: the scene change that follows must not cut the overlay short.
    co_await Delay(loadingTime);
    if (self) self->Hide();
}

void LoadingScreen::ShowCanvas() {
    if (_isShowing) return;
    _isShowing = true;
    if (_canvas) _canvas->SetEnabled(true);
    if (_canvasGroup) _canvasGroup->SetInteractable(true);
}

void LoadingScreen::Hide() {
    // A call on a hidden overlay does nothing, so it is fine for a delayed hide to arrive after
    // another one.
    if (!_isShowing) return;
    _isShowing = false;
    if (_canvas) _canvas->SetEnabled(false);
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
    RemovePreview();
}

void LoadingScreen::PlayPictureLoadingAnimation(float loadingTime) {
    if (_pictureLoadingPanel) _pictureLoadingPanel->SetActive(true);
    if (Image* square = _loadingSquareImage.Get()) {
        square->SetFillAmount(0.0f);
        // The fill runs for the same time as the overlay stays up, so the square goes from empty
        // to full over the whole showing.
        Tweens::To(
            square, [square] { return square->FillAmount(); }, [square](float v) { square->SetFillAmount(v); }, 1.0f,
            loadingTime);
    }
    PlacePreview();
}

void LoadingScreen::PlacePreview() {
    // Only one preview is ever needed: one still up from an earlier Show gives way.
    RemovePreview();
    const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>();
    // A missing catalogue and an unknown ID both end as a null `config`, which the check below
    // handles.
    const PictureConfig* config =
        catalogue ? catalogue->GetPicture(SceneComunicator::Instance()->PersistentData.SelectedPictureID) : nullptr;
    // A picture that left the catalogue (an old saved work) shows an empty container.
    if (config == nullptr || !_pictureContainer) return;
    // The preview is small: the miniature's sprites are enough, and cost a quarter of the memory.
    const GameObject* source = config->Template.Miniature() ? config->Template.Miniature() : config->Template.Get();
    if (source == nullptr) return;
    GameObject* preview = Instantiate(*source, _pictureContainer->GetGameObject());
    _currentPreview = preview;
    RectTransform* rect = preview->GetRectTransform();
    // The copy is centred on the container's origin before being fitted to it.
    rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Helpers::FitToParent(*rect, *_pictureContainer);
}

void LoadingScreen::RemovePreview() {
    // `Get` gives null when there is no preview, so this can be called at any time. The handle is
    // cleared as well, so `CurrentPreview` reports none straight away.
    if (GameObject* preview = _currentPreview.Get()) Object::Destroy(preview);
    _currentPreview = nullptr;
}

GameObject* LoadingScreen::CurrentPreview() const { return _currentPreview.Get(); }

void LoadingScreen::DescribeState(StateWriter& writer) const {
    writer.Set("showing", _isShowing);
    writer.Set("preview", static_cast<bool>(_currentPreview));
}

void LoadingScreen::SetLoadingSquareImage(Image* image) { _loadingSquareImage = image; }
void LoadingScreen::SetPictureContainer(RectTransform* container) { _pictureContainer = container; }
void LoadingScreen::SetPictureLoadingPanel(GameObject* panel) { _pictureLoadingPanel = panel; }
void LoadingScreen::SetCanvas(Canvas* canvas) { _canvas = canvas; }
void LoadingScreen::SetCanvasGroup(CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }

}  // namespace hueleaf
