/*
 * Checks how long a vibration is asked for, and how the on/off switch and a delay decide whether
 * the request goes out. Asked() reads the durations back from the journal in the order they were
 * requested. The switch is a static flag, so TearDown turns it on again for the next test.
 */
#include "game/painting/VibrationManager.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "platform/JournalEntry.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf::testing {
namespace {

class VibrationManagerTest : public ShellFixture {
protected:
    void TearDown() override { VibrationManager::isVibrateOn = true; }
    [[nodiscard]] std::vector<long> Asked() {
        std::vector<long> asked;
        for (const auto& entry : services.GetJournal().Find("vibrator", "Vibrate")) asked.push_back(entry.Args[0].get<long>());
        return asked;
    }
};

TEST(VibrationDuration, IsTheRoundedMillisecondPartOfTheSeconds) {
    struct Case {
        float seconds;
        long milliseconds;
    };
    // Whole seconds drop out, so 1.2 gives 200. Rounding can reach a whole second as well: 999.4
    // ms becomes 999, but 999.6 ms becomes 1000, which leaves 0. At the low end 0.4 ms rounds to
    // 0.
    const Case cases[] = {{0.05f, 50}, {0.0f, 0}, {0.9994f, 999}, {0.9996f, 0}, {1.2f, 200}, {0.0004f, 0}};
    for (const Case& c : cases) EXPECT_EQ(VibrationManager::Milliseconds(c.seconds), c.milliseconds) << c.seconds;
}

TEST_F(VibrationManagerTest, SwitchedOffItAsksForNothingAndSwitchedOnAgainItVibrates) {
    VibrationManager::isVibrateOn = false;
    VibrationManager::Vibrate(0.05f, 0.0f);
    EXPECT_TRUE(Asked().empty());
    VibrationManager::isVibrateOn = true;
    VibrationManager::Vibrate(0.05f, 0.0f);
    EXPECT_EQ(Asked(), std::vector<long>{50});
}

TEST_F(VibrationManagerTest, ADelayedVibrationWaitsRealTimeAndDiesWithTheTweens) {
    VibrationManager::Vibrate(0.05f, 0.2f);
    engine.timeScale = 0.0f;  // real time still passes
    Advance(0.1);
    EXPECT_TRUE(Asked().empty());
    // Together with the step before, 0.3 s have passed, beyond the delay of 0.2 s; after the first
    // 0.1 s the request was not yet due.
    Advance(0.2);
    EXPECT_EQ(Asked(), std::vector<long>{50});
    VibrationManager::Vibrate(0.05f, 0.2f);
    Tweens::KillAll();
    Advance(0.5);
    EXPECT_EQ(Asked().size(), 1u) << "a scene change stops every tween, the due vibration too";
}

TEST_F(VibrationManagerTest, TheSwitchCountsAtTheCallForADelayedVibration) {
    VibrationManager::isVibrateOn = false;
    VibrationManager::Vibrate(0.05f, 0.1f);
    // The switch is on again before the 0.1 s are over, so a check made only when the delay ends
    // would let this vibration through.
    VibrationManager::isVibrateOn = true;
    Advance(0.3);
    EXPECT_TRUE(Asked().empty());
}

}  // namespace
}  // namespace hueleaf::testing
