#pragma once
#include <functional>
#include <string>

namespace hueleaf {

// Where the player is, as far as consent rules go: the country part of the locale.
class ConsentRegion {
public:
    using Environment = std::function<const char*(const char* name)>;

    // The country of LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty),
    // upper case: "de_DE.UTF-8" gives "DE". Empty for C or POSIX, a locale without a country,
    // or none.
    [[nodiscard]] static std::string FromLocale(const Environment& environment);
    [[nodiscard]] static std::string FromSystemLocale();
    // A two-letter country code in upper case, or empty when `text` is not one.
    [[nodiscard]] static std::string Normalise(const std::string& text);
    // The EEA countries, the United Kingdom and Switzerland.
    [[nodiscard]] static bool RequiresConsent(const std::string& country);
};

}  // namespace hueleaf
