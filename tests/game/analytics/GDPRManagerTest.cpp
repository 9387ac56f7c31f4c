/*
 * Drives the consent flow from a scripted region status or update error to the form on screen,
 * then checks where the answer ends up: the consent service, the analytics consent and the
 * journal. Each test scripts the consent recorder first and only then calls Launch, which starts
 * the shell and runs the frames in which the form comes up or stays away. Answers are given
 * through the click handlers of the form's own buttons.
 */
#include "game/analytics/GDPRManager.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/analytics/ConsentFormView.h"
#include "game/base/ObjectFinder.h"
#include "game/scenes/ConsentFormLayout.h"
#include "platform/JournalEntry.h"
#include "platform/doubles/RecordingAnalytics.h"
#include "platform/doubles/RecordingConsent.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {
namespace {

// The real consent form layout in the first scene, over a scriptable consent service.
class GDPRManagerTest : public testing::ShellFixture {
protected:
    GDPRManagerTest() {
        buildMain = [] { ConsentFormLayout::Build(); };
    }
    // Leaves out the base SetUp on purpose: Launch runs it, so that a test can set the region
    // status or an update error before start-up.
    void SetUp() override {
        consent = &services.Install(std::make_unique<RecordingConsent>());
        analytics = &services.Install(std::make_unique<RecordingAnalytics>());
    }
    void Launch() {
        ShellFixture::SetUp();
        engine.Scenes().Register("Lobby", [](Scene&) { GameObject::Create("LobbyRoot"); });
        Frames(2);
    }
    // Dereferences the search result unchecked, so call it only after Launch. The tests also use
    // it while the form is not showing, so a hidden form must stay findable.
    static ConsentFormView& Form() { return *ObjectFinder::FindObjectOfType<ConsentFormView>(); }
    // Invokes the handler directly, past pointer events and hit testing, so a press works even on
    // a hidden form. Check IsShowing separately.
    static void Press(const char* button) {
        Form().GetGameObject()->FindChild("Panel")->FindChild(button)->GetComponent<Button>()->onClick.Invoke();
    }

    // Both recorders are owned by the services; these pointers are null until SetUp.
    RecordingConsent* consent = nullptr;
    RecordingAnalytics* analytics = nullptr;
};

TEST_F(GDPRManagerTest, WhereConsentIsRequiredTheFormAsksOnceAndKeepsTheAnswer) {
    consent->SetRegionStatus(ConsentStatus::Required);
    Launch();
    EXPECT_TRUE(Form().IsShowing());
    EXPECT_EQ(analytics->Consent(), UsageConsent::Pending) << "statistics held until the answer";
    // The question stays up while the next scene loads beneath it.
    LoadAndActivate("Lobby");
    EXPECT_TRUE(Form().IsShowing());
    Press("DenyButton");
    EXPECT_EQ(analytics->Consent(), UsageConsent::Refused) << "the one answer covers statistics too";
    EXPECT_FALSE(Form().IsShowing());
    EXPECT_EQ(consent->Decision(), false);
    EXPECT_FALSE(consent->CanRequestPersonalisedAds());
    Frames(2);
    EXPECT_FALSE(Form().IsShowing()) << "obtained: the form is not shown again";
}

// The region status stays at the recorder's default, for which no answer is needed, so analytics
// goes to Allowed without a press.
TEST_F(GDPRManagerTest, WhereItIsNotRequiredOrTheUpdateFailsNothingIsShown) {
    Launch();
    EXPECT_FALSE(Form().IsShowing());
    EXPECT_TRUE(consent->CanRequestPersonalisedAds());
    EXPECT_EQ(analytics->Consent(), UsageConsent::Allowed);
}

// The region is set to Required so that the form would be due if the flow went on; that it stays
// hidden shows that the error ended the flow.
TEST_F(GDPRManagerTest, AFailedUpdateIsLoggedAndEndsTheFlow) {
    consent->SetRegionStatus(ConsentStatus::Required);
    consent->SetUpdateError("offline");
    Launch();
    EXPECT_FALSE(Form().IsShowing());
    const auto errors = services.GetJournal().Find("log", "Error");
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().Args[0], "Consent information update failed: offline");
    EXPECT_EQ(analytics->Consent(), UsageConsent::Pending) << "without an answer nothing leaves";
}

// Reopening the form must not by itself withdraw the earlier refusal; only the second press
// changes it. Both presses are journalled, so entry 1 is the later answer.
TEST_F(GDPRManagerTest, PrivacyChoicesShowTheFormAgainToChangeTheAnswer) {
    consent->SetRegionStatus(ConsentStatus::Required);
    Launch();
    Press("DenyButton");
    GDPRManager::Instance()->ShowPrivacyChoices();
    EXPECT_TRUE(Form().IsShowing());
    EXPECT_EQ(analytics->Consent(), UsageConsent::Refused);
    Press("AllowButton");
    EXPECT_FALSE(Form().IsShowing());
    EXPECT_EQ(consent->Decision(), true);
    EXPECT_EQ(analytics->Consent(), UsageConsent::Allowed) << "Privacy choices change statistics as well as ads";
    const auto decisions = services.GetJournal().Find("consent", "RecordDecision");
    ASSERT_EQ(decisions.size(), 2u);
    EXPECT_EQ(decisions[1].Args[0], true);
}

}  // namespace
}  // namespace hueleaf
