#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"

namespace hueleaf {

class HouseNativeAd;

// Put on each element the game registers with a native house ad: the first frame the element is
// active counts the ad's impression, a tap on it is the ad's click. A new registration replaces
// the ad the element stood for.
class HouseNativeAdElement final : public Component, public IPointerClickHandler {
    HUELEAF_COMPONENT(HouseNativeAdElement)
public:
    void SetAd(std::shared_ptr<HouseNativeAd> ad) { _ad = std::move(ad); }
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    std::shared_ptr<HouseNativeAd> _ad;
};

}  // namespace hueleaf
