/*
 * Drives the lobby's settings screen through its switches and checks three places for each change:
 * the live service, the switch's own look and what is stored. Audio and vibration choices act at
 * the tap and reach the saved document when the screen closes, while reminders and analytics are
 * held outside that document, by the notification service and under a key of their own. Tests
 * therefore show the screen, tap, compare live and stored state, then hide it and often show it
 * again. Other cases cover the reminders row on platforms without reminders, the consent form and
 * the opening animation.
 */
#include "game/lobby/SettingsView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/ConsentFormView.h"
#include "game/analytics/GDPRManager.h"
#include "game/data/GameDataJson.h"
#include "game/lobby/SwitchButton.h"
#include "game/painting/VibrationManager.h"
#include "game/scenes/ConsentFormLayout.h"
#include "platform/JournalEntry.h"
#include "platform/doubles/RecordingAnalytics.h"
#include "platform/doubles/RecordingLocalNotifications.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

// Loads a lobby and keeps pointers to its settings view and panel, which belong to that scene and
// hold only while it stays loaded.
class SettingsViewTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        UseCatalogueOf(1);
        LoadLobby();
        view = View<SettingsView>();
        panel = view->GetGameObject()->FindChild("Panel");
    }
    SwitchButton* Switch(const char* name) { return panel->FindChild(name)->GetComponent<SwitchButton>(); }
    // What the stored document says, read back as the next launch would.
    GameData Stored() {
        GameData data;
        std::string problem;
        // Read from the store and not from DataManager's copy in memory. That copy changes at the
        // tap, so only the store shows whether a save has taken place.
        const auto text = services.Store().GetString(DataManager::DATA_KEY, "");
        EXPECT_TRUE(GameDataJson::Read(text, data, problem)) << problem;
        return data;
    }
    SettingsView* view = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(SettingsViewTest, SwitchesActAtOnceAndAreStoredOnlyWhenTheScreenCloses) {
    AudioPlayer& audio = services.Audio();
    audio.SetMusicMuted(true);
    DataManager::Instance()->GameData()->IsMusicOn = false;
    // Saving here makes the document start with music off, so a stored true later on can only come
    // from closing the screen.
    DataManager::Instance()->Save();

    view->Show();
    EXPECT_FALSE(Switch("MusicSwitch")->IsOn());
    EXPECT_TRUE(Switch("SoundSwitch")->IsOn());

    Switch("MusicSwitch")->OnClick();
    EXPECT_FALSE(audio.IsMusicMuted()) << "the music comes back at the tap";
    EXPECT_TRUE(Switch("MusicSwitch")->IsOn());
    EXPECT_TRUE(DataManager::Instance()->GameData()->IsMusicOn);
    EXPECT_FALSE(Stored().IsMusicOn) << "nothing is written while the screen is open";

    Switch("SoundSwitch")->OnClick();
    EXPECT_TRUE(audio.IsSoundMuted());
    // A second switch must not write the document either, as that would carry the pending music
    // change along with it.
    EXPECT_FALSE(Stored().IsMusicOn);

    view->OnCloseButtonClick();
    EXPECT_FALSE(view->IsShowing());
    const GameData stored = Stored();
    EXPECT_TRUE(stored.IsMusicOn);
    EXPECT_FALSE(stored.IsSoundOn);
}

TEST_F(SettingsViewTest, TheClickIsAskedForUnderTheOldMuteState) {
    view->Show();
    // Sounds may already be in the journal from loading and showing the screen, so the test counts
    // from here.
    const std::size_t before = JournalCount("audio", "PlaySound");
    Switch("SoundSwitch")->OnClick();
    const auto journal = services.GetJournal().Entries();
    // The loop overwrites both indexes and so ends on the latest call of each kind. If no mute
    // call was recorded, muteAt stays 0 and the comparison fails, since no index is below 0.
    std::size_t clickAt = 0, muteAt = 0;
    for (std::size_t i = 0; i < journal.size(); ++i) {
        if (journal[i].Service == "audio" && journal[i].Call == "PlaySound") clickAt = i;
        if (journal[i].Service == "audio" && journal[i].Call == "SetSoundMuted") muteAt = i;
    }
    EXPECT_EQ(JournalCount("audio", "PlaySound"), before + 1);
    EXPECT_LT(clickAt, muteAt);
}

TEST_F(SettingsViewTest, VibrationSwitchFlipsTheSharedSwitchAndShowsIt) {
    // The flag is static and outlives a single test, so the starting value is set here instead of
    // assumed.
    VibrationManager::isVibrateOn = true;
    view->Show();
    EXPECT_TRUE(Switch("VibrationSwitch")->IsOn());
    Switch("VibrationSwitch")->OnClick();
    EXPECT_FALSE(VibrationManager::isVibrateOn);
    EXPECT_FALSE(Switch("VibrationSwitch")->IsOn());
    EXPECT_FALSE(DataManager::Instance()->GameData()->IsVibrationOn);
    view->Hide();
    EXPECT_FALSE(Stored().IsVibrationOn);
}

TEST_F(SettingsViewTest, RemindersSwitchIsTheNotificationServicesOwnSetting) {
    view->Show();
    EXPECT_TRUE(Switch("RemindersSwitch")->IsOn());  // on by default
    Switch("RemindersSwitch")->OnClick();
    EXPECT_FALSE(services.Notifications().RemindersOn());
    EXPECT_FALSE(Switch("RemindersSwitch")->IsOn());
    // With reminders off, the service answers a permission request with false.
    EXPECT_FALSE(services.Notifications().RequestPermission());
    const auto changes = services.GetJournal().Find("notifications", "SetRemindersOn");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Args[0], false);
    // Reopening makes the view take the state from the service again, so a switch that merely
    // remembered its last look is not enough.
    view->Hide();
    view->Show();
    EXPECT_FALSE(Switch("RemindersSwitch")->IsOn());
    Switch("RemindersSwitch")->OnClick();
    EXPECT_TRUE(services.Notifications().RemindersOn());
}

// Where reminders cannot reach the player (a browser's page, gone once closed), the row says so
// in place of a switch that would do nothing.
class SettingsRemindersRowTest : public LobbyFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsRemindersRowTest, SaysNoRemindersWhereTheyCannotComeAndOffersTheSwitchElsewhere) {
    const bool canRemind = GetParam();
    // Installed before the lobby is loaded. The screen is never shown in this test, so the row
    // must already be right once loading is done.
    services.Install(std::make_unique<RecordingLocalNotifications>()).SetCanRemind(canRemind);
    UseCatalogueOf(1);
    LoadLobby();
    GameObject* panel = View<SettingsView>()->GetGameObject()->FindChild("Panel");
    EXPECT_EQ(panel->FindChild("RemindersSwitch")->ActiveSelf(), canRemind);
    GameObject* note = panel->FindChild("RemindersUnavailable");
    // The note exists exactly when reminders cannot come: FindChild gives null where the switch is
    // offered.
    ASSERT_EQ(note != nullptr, !canRemind);
    if (note != nullptr) {
        EXPECT_EQ(note->GetComponent<Text>()->GetText(), "Not in a browser");
    }
}

INSTANTIATE_TEST_SUITE_P(CanRemindOrNot, SettingsRemindersRowTest, ::testing::Bool());

TEST_F(SettingsViewTest, TheAnalyticsSwitchStopsCollectionAndIsKeptForLaterLaunches) {
    auto& analytics = services.Install(std::make_unique<RecordingAnalytics>());
    view->Show();
    EXPECT_TRUE(Switch("AnalyticsSwitch")->IsOn()) << "on until the player says otherwise";
    Switch("AnalyticsSwitch")->OnClick();
    EXPECT_FALSE(Switch("AnalyticsSwitch")->IsOn());
    EXPECT_FALSE(analytics.IsCollectionEnabled());
    // The fallback is 1, so reading 0 proves that the choice was really written and not just
    // missing.
    EXPECT_EQ(services.Store().GetInt(AnalyticsManager::kAnalyticsOnKey, 1), 0);
    view->Hide();
    view->Show();
    EXPECT_FALSE(Switch("AnalyticsSwitch")->IsOn());
    Switch("AnalyticsSwitch")->OnClick();
    EXPECT_TRUE(analytics.IsCollectionEnabled());
}

TEST_F(SettingsViewTest, PrivacyChoicesShowTheConsentFormAgain) {
    // The consent form is built here and given a frame before the privacy button is pressed, so
    // there is a form to show.
    ConsentFormLayout::Build();
    Frames(1);
    view->Show();
    panel->FindChild("PrivacyButton")->GetComponent<Button>()->onClick.Invoke();
    const auto* form = GDPRManager::Instance()->GetGameObject()->GetComponent<ConsentFormView>();
    EXPECT_TRUE(form->IsShowing());
}

TEST_F(SettingsViewTest, ThePanelPopsAndSettlesAtItsNormalSize) {
    RectTransform* rect = panel->GetRectTransform();
    // Starts from a wrong scale, as an interrupted animation could leave behind. Show must reset
    // it to 1 before the pop begins.
    rect->SetLocalScale(0.5f);
    view->Show();
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.0f);
    // Tracks the peak over eight frames. Starting at 1 means that a panel which only shrinks, or
    // never moves, fails the 1.02 check; the small addition to 1.1 allows for float rounding.
    float largest = 1.0f;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        largest = std::max(largest, rect->LocalScale().x);
    }
    EXPECT_GT(largest, 1.02f);
    EXPECT_LE(largest, 1.1f + 1e-4f);
    Advance(0.3);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace hueleaf
