/*
 * Follows a save-failure band through one failed and one successful write, using a store whose
 * failures the test switches on and off. The first scene builds the band and the second is empty,
 * so a band found after the load can only be the one already there. After each change to the store
 * at least one frame runs before the band is checked.
 */
#include "game/shell/SaveTroubleNotice.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/base/ObjectFinder.h"
#include "game/scenes/SaveTroubleNoticeLayout.h"
#include "platform/services/Services.h"
#include "tests/platform/FailingStore.h"

namespace hueleaf {
namespace {

// The band follows the store: up from the frame after a write that failed, across scene loads,
// down from the frame after one that succeeded.
TEST(SaveTroubleNoticeTest, TheBandStaysUpWhileWritesFailAndGoesWithTheFirstThatSucceeds) {
    Services services;
    auto& store = services.Install(std::make_unique<testing::FailingStore>());
    Engine engine;
    engine.Scenes().Register("First", [](Scene&) { SaveTroubleNoticeLayout::Build(); });
    engine.Scenes().Register("Second", [](Scene&) {});
    engine.Scenes().OpenFirstScene("First");
    engine.Frame(Engine::kHeadlessStep);
    Ref<SaveTroubleNotice> notice = ObjectFinder::FindObjectOfType<SaveTroubleNotice>();
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->IsShowing());
    store.Failing = true;
    store.SetString("GAME_DATA", "{}");
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_TRUE(notice->IsShowing());
    // The message text sits two levels below the notice, as the first child of its first child.
    const Text* message = notice->GetGameObject()->GetChild(0)->GetChild(0)->GetComponent<Text>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetText(), SaveTroubleNotice::kMessage);
    engine.Scenes().LoadSceneAsync("Second");
    // The load is asynchronous, so a few frames pass before the scene name is asserted.
    for (int i = 0; i < 3; ++i) engine.Frame(Engine::kHeadlessStep);
    ASSERT_EQ(engine.Scenes().ActiveScene()->GetName(), "Second");
    ASSERT_TRUE(notice) << "the band outlives the scene";
    EXPECT_TRUE(notice->IsShowing());
    store.Failing = false;
    store.SetString("GAME_DATA", "{}");
    engine.Frame(Engine::kHeadlessStep);
    EXPECT_FALSE(notice->IsShowing());
}

}  // namespace
}  // namespace hueleaf
