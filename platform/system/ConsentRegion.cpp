/*
 * Cuts the country out of a locale name and decides from it whether consent rules apply.
 * FromSystemLocale feeds the process environment into FromLocale, which passes the territory
 * through Normalise; RequiresConsent normalises its argument again, so it takes either case. An
 * empty string stands for no known country and gives false at the end.
 */
#include "platform/system/ConsentRegion.h"

#include <cctype>
#include <cstdlib>
#include <set>

namespace hueleaf {

// The casts matter: a char may be negative, and isalpha and toupper are undefined for negative
// values other than EOF.
std::string ConsentRegion::Normalise(const std::string& text) {
    if (text.size() != 2 || !std::isalpha(static_cast<unsigned char>(text[0])) ||
        !std::isalpha(static_cast<unsigned char>(text[1])))
        return "";
    return {static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))),
            static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])))};
}

std::string ConsentRegion::FromLocale(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value == nullptr || *value == '\0') continue;
        // language[_territory][.codeset][@modifier]
        const std::string locale(value);
        const auto underscore = locale.find('_');
        // The first variable that is set decides alone: LC_ALL=C gives an empty country even when
        // LANG is de_DE.
        if (underscore == std::string::npos) return "";
        const auto end = locale.find_first_of(".@", underscore);
        // For "de_DE.UTF-8" underscore is 2 and end is 5, so the two characters from index 3 are
        // taken; "es_419" comes out empty.
        return Normalise(locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1));
    }
    return "";
}

std::string ConsentRegion::FromSystemLocale() {
    return FromLocale([](const char* name) -> const char* { return std::getenv(name); });
}

bool ConsentRegion::RequiresConsent(const std::string& country) {
    static const std::set<std::string> kRegions{
        // European Union
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU",
        "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE",
        // the rest of the EEA, the United Kingdom (GB, also written UK) and Switzerland
        "IS", "LI", "NO", "GB", "UK", "CH"};
    return kRegions.count(Normalise(country)) > 0;
}

}  // namespace hueleaf
