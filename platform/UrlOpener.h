#pragma once
#include <string>

namespace hueleaf {

// Hands an address to the system (browser, store app). Only absolute URLs with a scheme are
// accepted; anything else is refused and logged. True when the system took the address.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace hueleaf
