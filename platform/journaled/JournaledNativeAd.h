/*
 * Stands in for a native ad: reads of its texts and images are forwarded without an entry, while
 * registrations are defined in the source file and leave one. Callers use it through the NativeAd
 * interface and need not know about the journal.
 */
#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/ads/NativeAd.h"

namespace hueleaf {

// Journals the registrations of the game's elements with one native ad ("ads-secondary").
class JournaledNativeAd final : public NativeAd {
public:
    JournaledNativeAd(std::shared_ptr<NativeAd> inner, Journal& journal);

    std::shared_ptr<const Sprite> GetIconTexture() override { return _inner->GetIconTexture(); }
    std::shared_ptr<const Sprite> GetAdChoicesLogoTexture() override { return _inner->GetAdChoicesLogoTexture(); }
    std::string GetHeadlineText() override { return _inner->GetHeadlineText(); }
    std::string GetAdvertiserText() override { return _inner->GetAdvertiserText(); }
    std::string GetCallToActionText() override { return _inner->GetCallToActionText(); }

    bool RegisterIconImageGameObject(GameObject& element) override;
    bool RegisterAdChoicesLogoGameObject(GameObject& element) override;
    bool RegisterHeadlineTextGameObject(GameObject& element) override;
    bool RegisterCallToActionGameObject(GameObject& element) override;
    bool RegisterAdvertiserTextGameObject(GameObject& element) override;

private:
    // Shared by the registrations; call is the method's name without the "Native" prefix.
    void Note(const char* call, GameObject& element);

    // Shared ownership keeps the wrapped ad alive for as long as this front exists.
    std::shared_ptr<NativeAd> _inner;
    // Held by reference, so the journal must outlive the ad.
    Journal& _journal;
};

}  // namespace hueleaf
