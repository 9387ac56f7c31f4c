/*
 * Checks how a country is read from locale variables, which countries need consent, and how
 * LocaleConsent joins that rule with a stored decision. The environment is passed in as a
 * function, so the process's own locale plays no part.
 */
#include "platform/system/ConsentRegion.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/doubles/RecordingKeyValueStore.h"
#include "platform/system/LocaleConsent.h"

namespace hueleaf {
namespace {

struct LocaleCase {
    std::map<std::string, std::string> Variables;
    std::string Country;
};

TEST(ConsentRegionTest, TheCountryComesFromTheFirstLocaleVariableSet) {
    // LC_ALL comes before LC_MESSAGES, and that before LANG. An empty variable counts as unset, so
    // the search goes on to "nb_no.utf8" and gives "NO" in capitals. "C" counts as set and ends
    // the search, so the German LANG behind it is not used. A region that is not two letters long
    // gives no country.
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
    for (const LocaleCase& locale : cases) {
        // A missing variable gives null, as getenv does, while an empty one gives "". The pointer
        // refers to the case's own map, which outlives the call.
        const auto environment = [&](const char* name) -> const char* {
            const auto found = locale.Variables.find(name);
            return found == locale.Variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(ConsentRegion::FromLocale(environment), locale.Country)
            << (locale.Variables.empty() ? "none" : locale.Variables.begin()->second);
    }
}

TEST(ConsentRegionTest, ConsentIsRequiredInTheEeaTheUkAndSwitzerland) {
    // Lower case is accepted, and so is "UK" beside the ISO code "GB".
    for (const char* country : {"DE", "fr", "IE", "IS", "LI", "NO", "GB", "UK", "CH", "HR"})
        EXPECT_TRUE(ConsentRegion::RequiresConsent(country)) << country;
    for (const char* country : {"US", "JP", "BR", "TR", "RU", "", "DEU", "D1"})
        EXPECT_FALSE(ConsentRegion::RequiresConsent(country)) << country;
}

TEST(LocaleConsentTest, RequiredUntilADecisionIsStoredAndTheDecisionOutlivesTheService) {
    RecordingKeyValueStore store;
    {
        LocaleConsent consent("de", store);
        consent.RequestConsentInfoUpdate({}, nullptr);
        EXPECT_EQ(consent.Status(), ConsentStatus::Required);
        EXPECT_TRUE(consent.IsConsentFormAvailable());
        EXPECT_FALSE(consent.CanRequestPersonalisedAds());
        // A refusal is a decision too: the status becomes Obtained, but personalised ads stay off.
        consent.RecordDecision(false);
        EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    }
    // Only the store links this service to the first one, so the refusal must have been written
    // there.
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
}

}  // namespace
}  // namespace hueleaf
