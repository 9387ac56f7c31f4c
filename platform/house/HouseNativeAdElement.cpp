/*
 * Forwards frame updates and clicks to the attached ad, and does nothing while none is set.
 */
#include "platform/house/HouseNativeAdElement.h"

#include "platform/house/HouseNativeAd.h"

namespace hueleaf {

void HouseNativeAdElement::Update() {
    if (_ad) _ad->OnSeen();
}

void HouseNativeAdElement::OnPointerClick(PointerEventData&) {
    if (_ad) _ad->OnTapped();
}

}  // namespace hueleaf
