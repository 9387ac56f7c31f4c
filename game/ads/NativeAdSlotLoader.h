#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace hueleaf {

class NativeAd;
class NativeAdCard;
class NativeAdLoader;
struct AdRequest;

// What both native-ad loaders share: requests of the native ad unit that pass through the
// dispatcher, results handed from the ad service's thread to the main thread, the failure
// back-off, and filling one card with the latest ad. The two loaders differ only in which card
// they fill and when. In calm mode ("NoAds", switched on in the settings, in this run or an
// earlier one) no request goes out; the first one follows when calm mode ends.
class NativeAdSlotLoader : public Component {
public:
    // Queues a request on the dispatcher; it is sent from the main thread at the next drain.
    void RequestNativeAd();
    [[nodiscard]] static AdRequest AdRequestBuild();

    void DescribeState(StateWriter& writer) const override;

    // Empty until the first frame, then the build's native ad unit.
    std::string idNative;
    // The failure count behind the retry delay; 0 after a success.
    float temp = 1.0f;
    bool isOpenNativeAds = false;

protected:
    // First frame: the ad unit is set and the first request goes out.
    void Start() override;
    // Creation: follows calm mode while the loader exists.
    void Awake() override;
    void OnDestroy() override;

    // Main thread: takes the arrived ad for placing (false when none is waiting).
    [[nodiscard]] bool TakeLoadedAd();
    // Algorithm of a fill: the ad's parts into the card's elements, the elements registered with
    // the ad, the card shown. False (and logged) when it failed.
    bool FillCard(NativeAdCard& card);

private:
    void SendRequest();
    void HandleNativeAdLoaded(std::shared_ptr<NativeAd> ad);
    void HandleAdFailedToLoad();

    std::shared_ptr<NativeAd> adNative;
    bool nativeLoaded = false;
    std::shared_ptr<NativeAdLoader> _adLoader;
    Event<bool>::Handle _noAdsHandle = 0;
    // A request calm mode held back, sent when it ends.
    bool _isHeldByCalmMode = false;
    int _requests = 0;
};

}  // namespace hueleaf
