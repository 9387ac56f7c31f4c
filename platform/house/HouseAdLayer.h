#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "platform/house/HouseAdCreative.h"

namespace hueleaf {

class GameObject;
class HouseAdCountdown;
class Image;
class Text;

// What the house network draws: a full-screen ad on a canvas above everything (its own veil takes
// every tap, a close button appears after a countdown) and the banner along the bottom edge just
// below it. Both canvases are built on first use in the running engine and survive scene loads.
// Main thread only.
class HouseAdLayer {
public:
    struct Handlers {
        std::function<void()> OnClick;  // the call to action was tapped
        std::function<void()> OnClose;  // the close button was tapped (the ad is already down)
    };

    // Sorting orders: over every screen of the game.
    static constexpr int kBannerOrder = 900;
    static constexpr int kFullScreenOrder = 1000;
    static constexpr float kBannerHeight = 160.0f;

    HouseAdLayer() = default;
    ~HouseAdLayer();
    HouseAdLayer(const HouseAdLayer&) = delete;
    HouseAdLayer& operator=(const HouseAdLayer&) = delete;

    // Puts `creative` up; false (nothing shown) while another full-screen ad is up.
    bool ShowFullScreen(const HouseAdCreative& creative, double countdownSeconds, Handlers handlers);
    [[nodiscard]] bool IsFullScreenUp() const;
    // What the close button and the call to action would do; a complaint when they cannot.
    [[nodiscard]] std::string Close();
    [[nodiscard]] std::string Click();

    // The banner strip shows `creative`; a tap on it runs `onClick`.
    void FillBanner(const HouseAdCreative& creative, std::function<void()> onClick);
    // Whether the banner should be on screen; it shows once it has an ad.
    void SetBannerVisible(bool visible);
    [[nodiscard]] bool IsBannerOnScreen() const;
    void RemoveBanner();

private:
    void BuildFullScreen();
    void BuildBanner();
    void TakeDown();

    Ref<GameObject> _fullScreen;
    Ref<Image> _art;
    Ref<Text> _headline;
    Ref<Text> _callToAction;
    Ref<Text> _countdownLabel;
    Ref<GameObject> _closeButton;
    Ref<HouseAdCountdown> _countdown;
    Handlers _handlers;
    std::uint64_t _backKeyHandler = 0;

    Ref<GameObject> _banner;
    Ref<Image> _bannerIcon;
    Ref<Text> _bannerHeadline;
    Ref<Text> _bannerCallToAction;
    std::function<void()> _bannerClick;
    bool _bannerWanted = false;
    bool _bannerFilled = false;
};

}  // namespace hueleaf
