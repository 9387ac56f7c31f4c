/*
 * Works out which country's privacy rules apply and whether the player must be asked for consent.
 * One path reads a country from the locale variables; the other finds a time zone name and looks
 * it up in a zone table. Combine merges the two answers, and RequiresConsent judges the result,
 * treating an unknown country as one that asks. LocaleConsent builds on that rule and keeps the
 * player's decision in a key-value store. Environment and files are passed in, so the tests do not
 * depend on the machine's own settings.
 */
#include "platform/system/ConsentRegion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/doubles/RecordingKeyValueStore.h"
#include "platform/system/LocaleConsent.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

// An absent variable and one set to empty text are different inputs, which is why this is a map.
struct LocaleCase {
    std::map<std::string, std::string> Variables;
    std::string Country;
};

TEST(ConsentRegionTest, TheCountryComesFromTheFirstLocaleVariableSet) {
    const LocaleCase cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "DE"},
        {{{"LC_ALL", "fr_FR@euro"}, {"LANG", "en_US.UTF-8"}}, "FR"},
        {{{"LC_MESSAGES", "sv_SE"}, {"LANG", "en_US"}}, "SE"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "nb_no.utf8"}}, "NO"},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "en"}}, ""},
        {{{"LANG", "de_DEU.UTF-8"}}, ""},
        {{}, ""},
    };
    // LC_ALL comes before LC_MESSAGES, and that before LANG. An empty value is passed over, so
    // LC_ALL="" lets "nb_no.utf8" give NO. "C" counts as set: it ends the search with no country
    // even though LANG says de_DE.
    for (const LocaleCase& locale : cases) {
        const auto environment = [&](const char* name) -> const char* {
            const auto found = locale.Variables.find(name);
            // The pointer goes into the map's own string, which outlives the call; a copy would
            // leave it dangling.
            return found == locale.Variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(ConsentRegion::FromLocale(environment), locale.Country)
            << (locale.Variables.empty() ? "none" : locale.Variables.begin()->second);
    }
}

TEST(ConsentRegionTest, ConsentIsRequiredInTheEeaTheUkAndSwitzerlandAndWhereNobodyCanTell) {
    // Lower case is accepted. Empty text, three letters and "D1" are not country codes, and they
    // fall on the side of asking.
    for (const char* country : {"DE", "fr", "IE", "IS", "LI", "NO", "GB", "UK", "CH", "HR", "", "DEU", "D1"})
        EXPECT_TRUE(ConsentRegion::RequiresConsent(country)) << country;
    for (const char* country : {"US", "JP", "BR", "TR", "RU"})
        EXPECT_FALSE(ConsentRegion::RequiresConsent(country)) << country;
}

// A zone folder of this test's own: a link like /etc/localtime, Debian's name file and a zone table.
class TimeZoneRegionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.Path() / "zoneinfo" / "Europe");
        std::ofstream(folder.Path() / "zoneinfo" / "Europe" / "Berlin") << "TZif";
        // These paths are only named here. The link and the name file do not exist until a test
        // creates them; the zone table is written below.
        files.LocalTime = folder.Path() / "localtime";
        files.TimeZoneName = folder.Path() / "timezone";
        files.ZoneTable = folder.Path() / "zone.tab";
        // Columns are separated by tabs: country, coordinates, zone and an optional comment. The
        // first line checks that lines starting with # are skipped.
        std::ofstream(files.ZoneTable) << "# comment\tline\n"
                                          "DE\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
                                          "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
                                          "IE\t+5320-00615\tEurope/Dublin\n";
    }
    static ConsentRegion::Environment With(const char* tz) {
        // Answers for TZ alone. The pointer is captured as it is, so it must outlive the returned
        // function; the tests pass literals or null.
        return [tz](const char* name) -> const char* { return std::string(name) == "TZ" ? tz : nullptr; };
    }

    testing::TempFolder folder;
    ConsentRegion::TimeZoneFiles files;
};

TEST_F(TimeZoneRegionTest, TheZoneComesFromTzThenTheNameFileThenTheLocalTimeLink) {
    // The zone name is the part of the link's target after "zoneinfo/", so the folder layout made
    // in SetUp matters.
    std::filesystem::create_symlink(folder.Path() / "zoneinfo" / "Europe" / "Berlin", files.LocalTime);
    EXPECT_EQ(ConsentRegion::ZoneName(With(nullptr), files), "Europe/Berlin") << "the link";
    // The link stays in place, so this shows precedence and not just a fallback.
    std::ofstream(files.TimeZoneName) << "Europe/Dublin\n";
    EXPECT_EQ(ConsentRegion::ZoneName(With(nullptr), files), "Europe/Dublin") << "the name file before the link";
    // TZ may start with a colon, which is not part of the zone name. An absolute path, as in the
    // next check, is reduced to its zone like the link's target.
    EXPECT_EQ(ConsentRegion::ZoneName(With(":America/New_York"), files), "America/New_York");
    EXPECT_EQ(ConsentRegion::ZoneName(With("/usr/share/zoneinfo/Europe/Berlin"), files), "Europe/Berlin");
    EXPECT_EQ(ConsentRegion::ZoneName(With(""), files), "Europe/Dublin") << "an empty TZ says nothing";
}

TEST_F(TimeZoneRegionTest, NoZoneAtAllIsEmpty) {
    EXPECT_EQ(ConsentRegion::ZoneName(With(nullptr), files), "");
}

TEST_F(TimeZoneRegionTest, TheZoneTableGivesTheCountry) {
    EXPECT_EQ(ConsentRegion::ZoneCountry("Europe/Berlin", files.ZoneTable), "DE");
    EXPECT_EQ(ConsentRegion::ZoneCountry("Europe/Dublin", files.ZoneTable), "IE") << "a line without a comment";
    // A zone that is not in the table, an empty zone and a table that cannot be opened give the
    // same empty answer.
    EXPECT_EQ(ConsentRegion::ZoneCountry("Etc/UTC", files.ZoneTable), "");
    EXPECT_EQ(ConsentRegion::ZoneCountry("", files.ZoneTable), "");
    EXPECT_EQ(ConsentRegion::ZoneCountry("Europe/Berlin", folder.Path() / "missing.tab"), "");
}

TEST(ConsentRegionTest, TheRegionIsTheCountryThatAsksForConsentElseTheZonesElseTheLocales) {
    struct Case {
        const char* Zone;
        const char* Locale;
        const char* Region;
    };
    const Case cases[] = {
        {"DE", "US", "DE"},  // an en_US locale on a clock set to Berlin
        {"US", "de", "DE"},  // a German locale abroad
        {"US", "", "US"},    {"", "JP", "JP"}, {"US", "JP", "US"},
        {"", "", ""},        // C locale on UTC: nobody can tell
    };
    // The zone wins unless the locale alone names a country that asks: US with "de" gives DE,
    // while US with JP stays US. The locale's lower case comes back as upper case.
    for (const Case& c : cases) {
        EXPECT_EQ(ConsentRegion::Combine(c.Zone, c.Locale), c.Region) << c.Zone << " / " << c.Locale;
    }
    EXPECT_TRUE(ConsentRegion::RequiresConsent(ConsentRegion::Combine("", "")));
}

TEST(LocaleConsentTest, RequiredUntilADecisionIsStoredAndTheDecisionOutlivesTheService) {
    RecordingKeyValueStore store;
    {
        // The inner scope destroys this service, so the later one can know the decision from the
        // store alone.
        LocaleConsent consent("de", store);
        consent.RequestConsentInfoUpdate({}, nullptr);
        EXPECT_EQ(consent.Status(), ConsentStatus::Required);
        EXPECT_TRUE(consent.IsConsentFormAvailable());
        EXPECT_FALSE(consent.CanRequestPersonalisedAds());
        // A refusal is a decision too: the status becomes Obtained although personalised ads stay
        // off.
        consent.RecordDecision(false);
        EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    }
    LocaleConsent later("DE", store);
    later.RequestConsentInfoUpdate({}, nullptr);
    EXPECT_EQ(later.Status(), ConsentStatus::Obtained);
    EXPECT_EQ(later.Decision(), false);
    EXPECT_FALSE(later.CanRequestPersonalisedAds());

    RecordingKeyValueStore fresh;
    LocaleConsent elsewhere("US", fresh);
    elsewhere.RequestConsentInfoUpdate({}, nullptr);
    EXPECT_EQ(elsewhere.Status(), ConsentStatus::NotRequired);
    EXPECT_TRUE(elsewhere.CanRequestPersonalisedAds());
    EXPECT_EQ(elsewhere.Usage(), UsageConsent::Allowed);

    // Shares its store with the US service above and still has to ask, so a region that needs no
    // consent leaves no decision behind.
    LocaleConsent unknown("", fresh);
    EXPECT_EQ(unknown.Usage(), UsageConsent::Pending) << "before the update";
    unknown.RequestConsentInfoUpdate({}, nullptr);
    EXPECT_EQ(unknown.Status(), ConsentStatus::Required) << "a region nobody can tell asks";
    // Required without a decision is still Pending; it turns into Refused once the player says no.
    EXPECT_EQ(unknown.Usage(), UsageConsent::Pending);
    unknown.RecordDecision(false);
    EXPECT_EQ(unknown.Usage(), UsageConsent::Refused);
    EXPECT_FALSE(unknown.CanRequestPersonalisedAds());
}

}  // namespace
}  // namespace hueleaf
