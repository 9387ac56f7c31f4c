/*
 * Counts journal entries to check that the rate dialog's chime plays once per opening and not
 * while the lobby loads.
 */
#include "game/lobby/RateAudioPlayer.h"

#include "engine/core/GameObject.h"
#include "game/lobby/RateUsView.h"
#include "game/scenes/LobbyDialogsLayout.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

class RateAudioPlayerTest : public LobbyFixture {};

TEST_F(RateAudioPlayerTest, ChimesEachTimeTheRateDialogIsBroughtUpAndNotBefore) {
    UseCatalogueOf(1);
    LoadLobby();
    EXPECT_EQ(JournalCount("audio", "PlaySoundAsset"), 0u) << "loading the lobby plays no chime";
    // The loop counter doubles as the expected total, which works because the count was zero after
    // loading.
    for (std::size_t opened = 1; opened <= 2; ++opened) {
        LobbyDialogsLayout::OpenRateUs();
        EXPECT_TRUE(View<RateUsView>()->IsShowing());
        EXPECT_EQ(JournalCount("audio", "PlaySoundAsset"), opened);
        EXPECT_EQ(LastArg("audio", "PlaySoundAsset"), LobbyDialogsLayout::kRateChime);
        // Hiding makes the next OpenRateUs a new appearance, which must chime again.
        View<RateUsView>()->Hide();
    }
}

}  // namespace
}  // namespace hueleaf
