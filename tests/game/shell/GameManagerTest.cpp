/*
 * Drives scene changes through GameManager in simulated time and checks what they keep, cancel,
 * stop and show. Frames and Advance move the engine forward, so each expectation is tied to a
 * frame count or to the seconds since the call. The hand-over record lives in SceneComunicator,
 * whose object hangs below the manager's in the persistent scene; this is how it gets from one
 * scene to the next. The loading overlay is followed through the same calls.
 */
#include "game/shell/GameManager.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/base/TaskHelper.h"
#include "tests/game/shell/ManagersFixture.h"

namespace hueleaf {
namespace {

// The flag is set only if the delay runs out; a cancelled wait never reaches that line. It is held
// by reference, so the caller's bool must outlive the task.
Task<> AwaitDelay(float seconds, bool& resumed) {
    co_await TaskHelper::Delay(seconds);
    resumed = true;
}

class GameManagerTest : public testing::ManagersFixture {
protected:
    // Runs frames until `scene` is active (at most `limit` seconds); the time it took.
    double TimeUntilActive(const std::string& scene, double limit) {
        // If the scene never comes up the loop ends at the limit, and the result is then about
        // `limit`, which a caller's upper bound has to reject.
        const double start = engine.time;
        while (ActiveScene() != scene && engine.time - start < limit) Frames(1);
        return engine.time - start;
    }
};

TEST_F(GameManagerTest, KeepsItsWholeObjectAcrossSceneLoads) {
    GameManager* manager = GameManager::Instance();
    // The persistent scene is not replaced by a load, so both the manager and the communicator
    // parented to it remain.
    EXPECT_EQ(manager->GetGameObject()->GetScene(), engine.Scenes().PersistentScene());
    LoadAndActivate("Lobby");
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(SceneComunicator::Instance()->GetGameObject()->GetParent(), manager->GetGameObject());
}

TEST_F(GameManagerTest, SceneLoadCancelsPendingDelaysButNotLaterOnes) {
    bool oldScreenResumed = false;
    Task<> pending = AwaitDelay(0.3f, oldScreenResumed);
    // The first delay is now 0.1 s into its 0.3 s, so it is still waiting when the load begins.
    Advance(0.1);
    GameManager::Instance()->LoadScene("Lobby", 0.3f);
    bool newDelayResumed = false;
    // Same length as the first delay but begun after LoadScene was called, so the order of the
    // calls is the only difference between the two outcomes.
    Task<> later = AwaitDelay(0.3f, newDelayResumed);
    // Long enough for the load and for either delay to finish, so a flag that is still false means
    // cancelled, not late.
    Advance(1.5);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_FALSE(oldScreenResumed);
    EXPECT_EQ(pending.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(newDelayResumed);
}

TEST_F(GameManagerTest, LoadActivatesAfterReadinessPlusTheDelayAndCompletesAFrameLater) {
    Task<> load = GameManager::Instance()->LoadScene("Gameplay", 0.3f);
    // Frame 1 starts the load, frame 2 builds it, one more frame, then 0.3 s.
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Main");
    const double waited = TimeUntilActive("Gameplay", 2.0);
    // The small allowance covers rounding in the summed frame times; the upper bound allows three
    // frames of slack, since activation can only fall on a frame.
    EXPECT_GT(waited, 0.3 - 1e-3);
    EXPECT_LT(waited, 0.3 + 3 * Engine::kHeadlessStep);
    EXPECT_TRUE(load.IsRunning()) << "completes one frame after activation";
    Frames(1);
    EXPECT_EQ(load.Status(), TaskStatus::Finished);
}

TEST_F(GameManagerTest, LoadOfAnUnknownSceneFailsAndKeepsTheCurrentOne) {
    // The failure is kept in the returned task and read from its status, and no scene is unloaded
    // for it.
    Task<> load = GameManager::Instance()->LoadScene("Nowhere", 0.3f);
    Frames(3);
    EXPECT_EQ(load.Status(), TaskStatus::Failed);
    EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(GameManagerTest, PlayPaintWritesTheRecordStopsTweensThenShowsThePreview) {
    // A bar of the old scene, part-way through its own tween.
    Image* probe = GameObject::Create("Probe")->AddComponent<Image>();
    Tweens::To(
        probe, [probe] { return probe->FillAmount(); }, [probe](float v) { probe->SetFillAmount(v); }, 0.0f, 5.0f);
    Frames(2);
    // Kept for comparison after the load has begun; a tween that ran on would have moved the bar
    // away from this value.
    const float stoppedAt = probe->FillAmount();
    ASSERT_LT(stoppedAt, 1.0f) << "the probe tween is running";

    // No frame runs between this call and the next checks, so the record, the overlay and its
    // preview must all be in place when PlayPaint returns.
    GameManager::Instance()->PlayPaint(1, false, nullptr);
    const PersistentData& record = SceneComunicator::Instance()->PersistentData;
    EXPECT_EQ(record.SelectedPictureID, 1);
    EXPECT_FALSE(record.IsRepaint);
    EXPECT_EQ(record.CurrentMyWorkData, nullptr);
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_NE(overlay->CurrentPreview(), nullptr) << "the preview read the ID written first";

    // Stays inside the 0.3 s wait on purpose: the probe belongs to Main and has to be read while
    // Main is still active.
    Advance(0.2);
    ASSERT_EQ(ActiveScene(), "Main");
    EXPECT_FLOAT_EQ(probe->FillAmount(), stoppedAt) << "the old scene's tween stopped where it stood";
    const float square = panel->FindChild("LoadingSquareImage")->GetComponent<Image>()->FillAmount();
    EXPECT_GT(square, 0.0f) << "the overlay's own tween started after the stop";
    Advance(0.3);
    EXPECT_EQ(ActiveScene(), "Gameplay") << "activated at ready + 1 frame + 0.3 s";
    EXPECT_TRUE(overlay->IsShowing());
    // Brings the total to 0.2 + 0.3 + 0.55 = 1.05 s, just past the moment the overlay is due to
    // go.
    Advance(0.55);
    EXPECT_FALSE(overlay->IsShowing()) << "hidden 1.0 s after the call";
}

TEST_F(GameManagerTest, PlayPaintOfASavedWorkHandsOverTheWorkItself) {
    auto work = std::make_shared<MyWorkData>();
    work->ConfigID = 2;
    // Set to true beforehand so that a hand-over which reset the whole record would show up below.
    SceneComunicator::Instance()->PersistentData.IsShowMyWork = true;
    GameManager::Instance()->PlayPaint(2, true, work);
    const PersistentData& record = SceneComunicator::Instance()->PersistentData;
    // Comparing shared pointers compares addresses, so an equal copy of the work would not pass.
    EXPECT_EQ(record.CurrentMyWorkData, work);
    EXPECT_TRUE(record.IsRepaint);
    EXPECT_TRUE(record.IsShowMyWork) << "not touched by the hand-over";
    EXPECT_EQ(record.LastPictureTheme, PictureTheme::All);
}

TEST_F(GameManagerTest, IsShowMyWorkSurvivesTheSceneChange) {
    SceneComunicator::Instance()->PersistentData.IsShowMyWork = true;
    GameManager::Instance()->BackToLobby();
    Advance(1.0);
    ASSERT_EQ(ActiveScene(), "Lobby");
    EXPECT_TRUE(SceneComunicator::Instance()->PersistentData.IsShowMyWork);
}

TEST_F(GameManagerTest, BackToLobbyShowsTheOverlayHalfASecondWithoutPreview) {
    GameManager::Instance()->BackToLobby();
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(overlay->CurrentPreview(), nullptr);
    // The two steps bracket the half second: still showing at 0.45 s, gone by 0.55 s.
    Advance(0.45);
    EXPECT_TRUE(overlay->IsShowing());
    Advance(0.1);
    EXPECT_FALSE(overlay->IsShowing());
}

}  // namespace
}  // namespace hueleaf
