/*
 * Supplies a native ad's art and ties game elements to it. Register puts a tracker on an element
 * and points it at this ad; the trackers then call OnSeen and OnTapped, which keep the network's
 * counts.
 */
#include "platform/house/HouseNativeAd.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteStore.h"
#include "engine/ui/Graphic.h"
#include "platform/house/HouseAdNetwork.h"
#include "platform/house/HouseNativeAdElement.h"

namespace hueleaf {

HouseNativeAd::HouseNativeAd(HouseAdNetwork& network, HouseAdCreative creative, std::function<void()> onClick)
    : _network(network), _creative(std::move(creative)), _onClick(std::move(onClick)) {}

std::shared_ptr<const Sprite> HouseNativeAd::GetIconTexture() {
    // An Art of "leaf" reads "ads/leaf_icon".
    return SpriteStore::Current().Get("ads/" + _creative.Art + "_icon");
}

std::shared_ptr<const Sprite> HouseNativeAd::GetAdChoicesLogoTexture() { return SpriteStore::Current().Get("ads/adchoices"); }

bool HouseNativeAd::Register(GameObject& element) {
    // An element registered before keeps its one tracker, which is pointed at the new ad.
    auto* tracker = element.GetComponent<HouseNativeAdElement>();
    if (tracker == nullptr) tracker = element.AddComponent<HouseNativeAdElement>();
    tracker->SetAd(shared_from_this());
    // A registered element takes taps even where the layout made it a plain label.
    if (auto* graphic = element.GetComponent<Graphic>()) graphic->SetRaycastTarget(true);
    return true;
}

void HouseNativeAd::OnSeen() {
    // Several elements can report the same ad, but it earns one impression.
    if (_seen) return;
    _seen = true;
    _network.CountImpression(HouseAdFormat::Native);
}

// Unlike impressions, each tap counts.
void HouseNativeAd::OnTapped() {
    _network.CountClick(HouseAdFormat::Native);
    _network.OpenTarget(_creative);
    if (_onClick) _onClick();
}

}  // namespace hueleaf
