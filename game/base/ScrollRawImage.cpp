/*
 * Shifts the image's texture rectangle by speed times frame time, so the scroll rate does not
 * depend on the frame rate.
 */
#include "game/base/ScrollRawImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

namespace hueleaf {

void ScrollRawImage::Awake() { _imageToScroll = GetComponent<RawImage>(); }

void ScrollRawImage::Update() {
    if (!_imageToScroll) return;
    Rect uv = _imageToScroll->UvRect();
    const float step = Time::DeltaTime();
    uv.x += _x * step;
    uv.y += _y * step;
    _imageToScroll->SetUvRect(uv);
}

}  // namespace hueleaf
