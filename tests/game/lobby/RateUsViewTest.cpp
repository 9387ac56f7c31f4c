/*
 * Drives the rating dialog in simulated time and checks the star sweep, the review request and the
 * closing that follow a choice. OnChooseStar starts the sweep and leads on to the rating, while
 * RateForUs goes straight to the rating step. Star indices count from 0, so 4 is the fifth star
 * and the only choice here that asks for a review. Requests, launches and opened pages are read
 * from the journal, which keeps growing, so tests mostly compare with a count taken beforehand.
 */
#include "game/lobby/RateUsView.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/lobby/ReviewClient.h"
#include "game/scenes/LobbyLayoutKit.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

class RateUsViewTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        UseCatalogueOf(1);
        LoadLobby();
        view = View<RateUsView>();
        GameObject* stars = view->GetGameObject()->FindChild("Panel")->FindChild("Stars");
        // The row of stars is switched on so that its five images can be observed.
        stars->SetActive(true);
        for (const auto& child : stars->Children()) images.push_back(child->GetComponent<Image>());
        goldSprite = LobbyLayoutKit::Art("star_gold");
        ASSERT_NE(goldSprite, nullptr);
        // Lit tells stars apart by sprite alone, so gold and silver must be different objects.
        ASSERT_NE(goldSprite, LobbyLayoutKit::Art("star_silver"));
        ASSERT_EQ(images.size(), 5u);
    }
    int Lit() {
        int lit = 0;
        // A star counts as lit when it holds the gold sprite itself; the comparison adds 1 or 0.
        for (Image* image : images) lit += image->GetSprite() == goldSprite;
        return lit;
    }
    std::size_t Requests() { return JournalCount("review", "RequestReviewFlow"); }

    RateUsView* view = nullptr;
    std::vector<Image*> images;
    std::shared_ptr<const Sprite> goldSprite;
};

TEST_F(RateUsViewTest, TheFifthStarLightsAllRequestsAReviewAndCloses) {
    view->Show();
    ASSERT_EQ(Lit(), 0);
    const std::size_t before = Requests();
    view->OnChooseStar(4);
    // Sample frame by frame: when the stars finish, when the review is asked for, when it closes.
    const double start = engine.realtime;
    // -1 marks a moment not seen yet. If one never comes, the value stays negative and the checks
    // below fail.
    double allLit = -1, requested = -1, closed = -1;
    // The time limit ends the loop even if the dialog never closes.
    while (engine.realtime - start < 1.2 && closed < 0) {
        Frames(1);
        const double t = engine.realtime - start;
        if (allLit < 0 && Lit() == 5) allLit = t;
        if (requested < 0 && Requests() > before) requested = t;
        if (!view->IsShowing()) closed = t;
    }
    EXPECT_NEAR(allLit, 0.4, 0.1);
    EXPECT_GT(requested, 0.5) << "the review waits for the whole sweep";
    EXPECT_LT(requested, 0.65);
    // The dialog stays up for about 0.15 s after the request, measured with room for the length of
    // a frame.
    EXPECT_NEAR(closed - requested, 0.15, 0.04);
    EXPECT_EQ(Requests(), before + 1);
}

TEST_F(RateUsViewTest, LowerRatingsRequestNothing) {
    view->Show();
    const std::size_t before = Requests();
    view->OnChooseStar(3);
    // One second is enough for the sweep and the closing, so a request would have shown up by now.
    Advance(1.0);
    EXPECT_EQ(Lit(), 4);
    EXPECT_EQ(Requests(), before);
    EXPECT_FALSE(view->IsShowing());
}

TEST_F(RateUsViewTest, ASecondTapSteersTheRunningSweep) {
    view->Show();
    view->OnChooseStar(1);
    Advance(0.15);
    // At 0.15 s the first sweep is still running towards index 1; this tap moves its goal to index
    // 3, which means four stars.
    view->OnChooseStar(3);
    Advance(0.3);
    EXPECT_EQ(Lit(), 4) << "the running sweep lights up to the new star from its next step";
    EXPECT_EQ(view->RateCount(), 3);
    view->Show();
    // A new showing starts without a rating, whatever was chosen before.
    EXPECT_EQ(view->RateCount(), 0);
}

TEST_F(RateUsViewTest, AFailedReviewOpensTheStorePageAndTheDialogStillCloses) {
    // The two ways to fail: the request itself is refused, or it succeeds and the launch then
    // fails. Both must end at the store page.
    for (auto [request, launch] : {std::pair{ReviewErrorCode::Unavailable, ReviewErrorCode::NoError},
                                   std::pair{ReviewErrorCode::NoError, ReviewErrorCode::LaunchFailed}}) {
        review->SetRequestResult(request);
        review->SetLaunchResult(launch);
        // Taken anew in each round, because the page opened in the round before is still in the
        // journal.
        const std::size_t before = JournalCount("url", "OpenUrl");
        view->Show();
        view->RateForUs(4);
        Advance(0.3);
        ASSERT_EQ(JournalCount("url", "OpenUrl"), before + 1);
        EXPECT_EQ(LastArg("url", "OpenUrl"), "market://details?id=" + services.DeviceInfo().ApplicationIdentifier());
        EXPECT_FALSE(view->IsShowing());
    }
    review->SetRequestResult(ReviewErrorCode::NoError);
    review->SetLaunchResult(ReviewErrorCode::NoError);
    const std::size_t opened = JournalCount("url", "OpenUrl");
    view->Show();
    view->RateForUs(4);
    Advance(0.3);
    EXPECT_EQ(JournalCount("url", "OpenUrl"), opened) << "a review that ran needs no store page";
    // Two launches in three rounds: the refused request never got that far, the second round
    // launched and failed, and the third launched and succeeded.
    EXPECT_EQ(JournalCount("review", "LaunchReviewFlow"), 2u);
}

TEST_F(RateUsViewTest, AReviewRequestWhileOneIsPendingDoesNothing) {
    auto* client = view->GetGameObject()->GetComponent<ReviewClient>();
    ASSERT_NE(client, nullptr);
    const std::size_t before = Requests();
    client->StartRequestReview();
    // The request counts as pending from the moment of the call, before any frame has run.
    EXPECT_TRUE(client->IsRequestPending());
    client->StartRequestReview();
    Advance(0.2);
    EXPECT_EQ(Requests(), before + 1) << "the second request came while the first was running";
    EXPECT_FALSE(client->IsRequestPending());
    // Two quick taps on the rate button: both rate routines ask in the same frame, the store once.
    view->Show();
    view->RateForUs(4);
    view->RateForUs(4);
    Advance(0.3);
    // The first part made one request and the two taps together add one more.
    EXPECT_EQ(Requests(), before + 2);
    // The tap whose request was ignored must not keep the dialog open.
    EXPECT_FALSE(view->IsShowing());
    // Once a request has ended, the next one runs again.
    client->StartRequestReview();
    Advance(0.2);
    EXPECT_EQ(Requests(), before + 3);
}

}  // namespace
}  // namespace hueleaf
