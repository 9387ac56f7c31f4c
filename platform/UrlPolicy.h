#pragma once
#include <string>

namespace hueleaf {

// Which addresses the game may hand to the system. An address must be an absolute URL: a scheme
// (a letter, then letters, digits, '+', '-' or '.') and ':' and something after it, with no
// spaces or control characters. "file:" is refused too: the game never opens local files, and
// letting one through would let a crafted address start local programs via the desktop opener.
class UrlPolicy {
public:
    // True when `url` may be opened; otherwise false and `reason` says why.
    [[nodiscard]] static bool IsOpenable(const std::string& url, std::string& reason);
};

}  // namespace hueleaf
