#pragma once
#include "platform/UrlOpener.h"

namespace hueleaf {

// Opens addresses with the desktop's opener program (xdg-open), run directly with the address as
// its one argument. Addresses the URL policy refuses never reach it.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open");
    bool OpenUrl(const std::string& url) override;

private:
    std::string _program;
};

}  // namespace hueleaf
