/*
 * Each region records its paint, leaves the drawing to ColorPresentation, and sends its button's
 * presses out through one static event, where the id tells the layers apart. Generate supplies the
 * button, overlay and gradient that the other methods rely on; those methods skip whatever part is
 * absent.
 */
#include "game/painting/PictureLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIGradient.h"
#include "game/base/Helpers.h"
#include "game/data/LayerColouring.h"
#include "game/painting/ColorPresentation.h"

namespace hueleaf {

namespace {
// Transparent pixels of a region let the tap through to the region below.
constexpr float kTapAlphaThreshold = 0.001f;
constexpr float kOverlayAlpha = 0.5f;
constexpr const char* kOverlayName = "Overlay";
}  // namespace

Event<int> PictureLayer::onClick;

// The colour and type are recorded before the parts are checked, so IsColoured and the state dump
// are right even when nothing can be drawn.
void PictureLayer::PaintColor(Color color, ColorType colorType, OverlayType overlay) {
    _currentColor = color;
    _currentColorType = colorType;
    Image* image = GetComponent<Image>();
    if (image == nullptr || !_currentGradient || !_currentOverlayImage) return;
    ColorPresentation::Present(*image, *_currentGradient, *_currentOverlayImage, _currentOverlayType, color, colorType,
                               overlay);
}

// Judged from the recorded colour alone; the fill type and overlay play no part.
bool PictureLayer::IsColoured() const {
    return LayerColouring::IsColoured(_currentColor);
}

// The button and the image are switched together, because PictureTapAssist counts a region as
// tappable only when both allow it.
void PictureLayer::SetEnable(bool isEnable) {
    if (_button) _button->SetInteractable(isEnable);
    if (Image* image = GetComponent<Image>()) {
        image->SetRaycastTarget(isEnable);
        image->SetAlphaHitTestMinimumThreshold(kTapAlphaThreshold);
    }
}

void PictureLayer::OnClick() { onClick.Invoke(_id); }

void PictureLayer::OnEnable() {
    if (_button) _clickBinding = _button->onClick.AddListener([this] { OnClick(); });
}

void PictureLayer::OnDisable() {
    if (_button) _button->onClick.RemoveListener(_clickBinding);
    _clickBinding = 0;
}

// Can be run again on the same region: the mask, overlay and gradient are added only when absent.
// An existing first child is taken as the overlay whatever its name, so no other child may come
// first.
void PictureLayer::Generate(int id) {
    GameObject* region = GetGameObject();
    _button = GetComponent<Button>();
    _id = id;
    // The mask keeps the overlay child within the region's shape.
    if (GetComponent<Mask>() == nullptr) region->AddComponent<Mask>();
    if (region->ChildCount() == 0) GameObject::Create(kOverlayName, region);
    GameObject* overlay = region->GetChild(0);
    overlay->SetName(kOverlayName);
    Helpers::MatchParent(*overlay->GetRectTransform(), region->GetRectTransform());
    Image* overlayImage = overlay->GetComponent<Image>();
    if (overlayImage == nullptr) overlayImage = overlay->AddComponent<Image>();
    // The overlay covers the whole region and would otherwise take the taps meant for it.
    overlayImage->SetRaycastTarget(false);
    overlayImage->SetEnabled(false);
    overlayImage->SetColor({1.0f, 1.0f, 1.0f, kOverlayAlpha});
    // Tiling repeats the overlay's pattern across the region instead of stretching it to the
    // region's size.
    overlayImage->SetType(ImageType::Tiled);
    _currentOverlayImage = overlayImage;
    UIGradient* gradient = GetComponent<UIGradient>();
    if (gradient == nullptr) gradient = region->AddComponent<UIGradient>();
    gradient->SetEnabled(false);
    _currentGradient = gradient;
}

void PictureLayer::DescribeState(StateWriter& writer) const {
    writer.Set("id", _id);
    writer.Set("color", ColorUtility::ToHtmlStringRGBA(_currentColor));
    // "type" is the component's own name in the dump; the fill type goes beside it.
    writer.Set("colorType", static_cast<int>(_currentColorType));
    writer.Set("overlay", static_cast<int>(_currentOverlayType));
}

}  // namespace hueleaf
