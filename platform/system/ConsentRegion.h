#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace hueleaf {

// Where the player is, as far as consent rules go, found without the network: the country of
// the computer's time zone beside the country part of the locale. Many players in Europe run an
// en_US or C locale, but their clock is set to Europe/Berlin.
class ConsentRegion {
public:
    using Environment = std::function<const char*(const char* name)>;

    // The files the time zone is read from, replaceable for tests.
    struct TimeZoneFiles {
        std::filesystem::path LocalTime = "/etc/localtime";  // a link into the zone folder
        std::filesystem::path TimeZoneName = "/etc/timezone";  // Debian's one-line zone name
        std::filesystem::path ZoneTable = "/usr/share/zoneinfo/zone.tab";
    };

    // The zone named by TZ (":Europe/Berlin" or "Europe/Berlin"), else /etc/timezone, else the
    // target of the /etc/localtime link below a "zoneinfo/" folder. Empty when none says.
    [[nodiscard]] static std::string ZoneName(const Environment& environment, const TimeZoneFiles& files);
    // The country the zone table gives `zone` ("Europe/Berlin" gives "DE"); empty for zones of no
    // country (UTC, Etc/GMT+1) or an unknown one.
    [[nodiscard]] static std::string ZoneCountry(const std::string& zone, const std::filesystem::path& zoneTable);
    // The region consent rules follow: a country of the two that requires consent, else the
    // time zone's country, else the locale's; empty when neither names a country (which counts as
    // requiring consent).
    [[nodiscard]] static std::string Combine(const std::string& zoneCountry, const std::string& localeCountry);
    // Combine of this computer's time zone and locale.
    [[nodiscard]] static std::string FromSystem();

    // The country of LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty),
    // upper case: "de_DE.UTF-8" gives "DE". Empty for C or POSIX, a locale without a country,
    // or none.
    [[nodiscard]] static std::string FromLocale(const Environment& environment);
    // A two-letter country code in upper case, or empty when `text` is not one.
    [[nodiscard]] static std::string Normalise(const std::string& text);
    // The EEA countries, the United Kingdom and Switzerland, and a region nobody could tell.
    [[nodiscard]] static bool RequiresConsent(const std::string& country);
};

}  // namespace hueleaf
