#pragma once
#include <string>
#include <vector>

#include "platform/ads/NativeAd.h"

namespace hueleaf {

// A native ad with texts a test chooses and no pictures; it lists the elements registered with
// it as "icon", "adchoices", "headline", "cta" or "advertiser" with the element's name.
class RecordingNativeAd final : public NativeAd {
public:
    std::shared_ptr<const Sprite> GetIconTexture() override { return Icon; }
    std::shared_ptr<const Sprite> GetAdChoicesLogoTexture() override { return AdChoicesLogo; }
    std::string GetHeadlineText() override { return Headline; }
    std::string GetAdvertiserText() override { return Advertiser; }
    std::string GetCallToActionText() override { return CallToAction; }

    bool RegisterIconImageGameObject(GameObject& element) override { return Register("icon", element); }
    bool RegisterAdChoicesLogoGameObject(GameObject& element) override { return Register("adchoices", element); }
    bool RegisterHeadlineTextGameObject(GameObject& element) override { return Register("headline", element); }
    bool RegisterCallToActionGameObject(GameObject& element) override { return Register("cta", element); }
    bool RegisterAdvertiserTextGameObject(GameObject& element) override { return Register("advertiser", element); }

    struct Registration {
        std::string Part;
        std::string ElementName;
    };
    std::shared_ptr<const Sprite> Icon;
    std::shared_ptr<const Sprite> AdChoicesLogo;
    std::string Headline = "Headline";
    std::string Advertiser = "Advertiser";
    std::string CallToAction = "Install";
    std::vector<Registration> Registrations;

private:
    bool Register(const char* part, GameObject& element);
};

}  // namespace hueleaf
