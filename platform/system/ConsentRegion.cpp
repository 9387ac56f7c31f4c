/*
 * Works out a country code from two independent hints, the time zone and the locale, and decides
 * whether consent is needed there. FromSystem looks up the zone's name, finds its country in the
 * zone table, and lets Combine weigh that against the locale's country. Failed lookups travel
 * through the chain as empty strings, which RequiresConsent finally treats as needing consent.
 */
#include "platform/system/ConsentRegion.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <set>

namespace hueleaf {

std::string ConsentRegion::Normalise(const std::string& text) {
    // The casts matter: isalpha and toupper are undefined for negative char values, which
    // non-ASCII bytes can be.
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
        // The first variable set decides even when it names no country: LC_ALL=C with LANG=de_DE
        // gives an empty result, not DE.
        if (underscore == std::string::npos) return "";
        const auto end = locale.find_first_of(".@", underscore);
        // For "de_DE.UTF-8" the underscore is at 2 and the dot at 5, so two characters from
        // position 3 are taken: "DE".
        return Normalise(locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1));
    }
    return "";
}

std::string ConsentRegion::ZoneName(const Environment& environment, const TimeZoneFiles& files) {
    if (const char* tz = environment("TZ"); tz != nullptr && *tz != '\0') {
        std::string name(tz);
        // 9 is the length of "zoneinfo/", so "/usr/share/zoneinfo/Europe/Berlin" becomes
        // "Europe/Berlin".
        if (name.front() == ':') name.erase(0, 1);
        // An absolute TZ names a zone file: its zone is what follows "zoneinfo/".
        if (const auto at = name.find("zoneinfo/"); at != std::string::npos) name.erase(0, at + 9);
        return name;
    }
    std::string line;
    if (std::ifstream file(files.TimeZoneName); file && std::getline(file, line) && !line.empty()) return line;
    std::error_code error;
    // With the error code, a missing file or one that is not a link gives an empty name instead of
    // an exception.
    const std::string target = std::filesystem::read_symlink(files.LocalTime, error).string();
    if (error) return "";
    const auto at = target.find("zoneinfo/");
    return at == std::string::npos ? "" : target.substr(at + 9);
}

std::string ConsentRegion::ZoneCountry(const std::string& zone, const std::filesystem::path& zoneTable) {
    if (zone.empty()) return "";
    std::ifstream table(zoneTable);
    std::string line;
    // country-code TAB coordinates TAB zone [TAB comment]
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        std::string country, coordinates, name;
        // The name must match exactly. In a row without a comment the third field simply runs to
        // the end of the line.
        if (std::getline(fields, country, '\t') && std::getline(fields, coordinates, '\t') &&
            std::getline(fields, name, '\t') && name == zone)
            return Normalise(country);
    }
    return "";
}

std::string ConsentRegion::Combine(const std::string& zoneCountry, const std::string& localeCountry) {
    const std::string zone = Normalise(zoneCountry);
    const std::string locale = Normalise(localeCountry);
    // The stricter answer wins: zone US with locale DE gives DE, while US with CA gives US. The
    // empty check is needed because RequiresConsent is true for an empty code, which would
    // otherwise hide the other hint.
    for (const std::string& country : {zone, locale})
        if (!country.empty() && RequiresConsent(country)) return country;
    return zone.empty() ? locale : zone;
}

std::string ConsentRegion::FromSystem() {
    const Environment environment = [](const char* name) -> const char* { return std::getenv(name); };
    const TimeZoneFiles files;
    return Combine(ZoneCountry(ZoneName(environment, files), files.ZoneTable), FromLocale(environment));
}

bool ConsentRegion::RequiresConsent(const std::string& country) {
    static const std::set<std::string> kRegions{
        // European Union
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU",
        "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE",
        // the rest of the EEA, the United Kingdom (GB, also written UK) and Switzerland
        "IS", "LI", "NO", "GB", "UK", "CH"};
    const std::string code = Normalise(country);
    return code.empty() || kRegions.count(code) > 0;
}

}  // namespace hueleaf
