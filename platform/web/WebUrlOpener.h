#pragma once
#include "platform/UrlOpener.h"

namespace hueleaf {

// Opens addresses in a new browser tab (window.open), after the same checks as the desktop.
class WebUrlOpener final : public UrlOpener {
public:
    bool OpenUrl(const std::string& url) override;
};

}  // namespace hueleaf
