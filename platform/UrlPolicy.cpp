/*
 * Decides from the text alone whether an address may be handed to the system. The scheme is tested
 * first, then the rest, and the first failed test sets reason; on success reason keeps whatever
 * the caller had in it.
 */
#include "platform/UrlPolicy.h"

#include <algorithm>
#include <cctype>

namespace hueleaf {

namespace {
// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// can hold.
bool IsSchemeCharacter(unsigned char c) { return std::isalnum(c) != 0 || c == '+' || c == '-' || c == '.'; }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

bool UrlPolicy::IsOpenable(const std::string& url, std::string& reason) {
    const std::size_t colon = url.find(':');
    if (url.empty() || colon == std::string::npos || colon == 0 ||
        std::isalpha(static_cast<unsigned char>(url[0])) == 0) {
        reason = "not a URL with a scheme";
        return false;
    }
    if (!std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon),
                     [](char c) { return IsSchemeCharacter(static_cast<unsigned char>(c)); })) {
        reason = "the scheme has characters a scheme cannot have";
        return false;
    }
    if (colon + 1 == url.size()) {
        reason = "nothing follows the scheme";
        return false;
    }
    // Bytes from 0x80 up pass, so UTF-8 text is not refused here.
    if (std::any_of(url.begin(), url.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7F;
        })) {
        reason = "it contains spaces or control characters";
        return false;
    }
    if (Lower(url.substr(0, colon)) == "file") {
        reason = "local files are not opened";
        return false;
    }
    return true;
}

}  // namespace hueleaf
