#pragma once
#include <functional>
#include <string>

#include "platform/ads/AdRequest.h"

namespace hueleaf {

// What every ad request carries about personalisation. A request may be personalised only once
// the player has allowed it (or where no consent is needed); otherwise it goes out with the
// "npa" = "1" extra, the ad networks' mark for non-personalised ads.
class AdPersonalisation {
public:
    static constexpr const char* kExtra = "npa";
    // Asked at every request, on the main thread: may this request be personalised?
    using Allowed = std::function<bool()>;

    [[nodiscard]] static AdRequest Apply(AdRequest request, bool personalisedAllowed) {
        if (personalisedAllowed)
            request.Extras.erase(kExtra);
        else
            request.Extras.insert_or_assign(kExtra, std::string(1, '1'));
        return request;
    }
};

}  // namespace hueleaf
