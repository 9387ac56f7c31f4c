#include "game/ads/NativeAdsAdLoader.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/ui/Text.h"
#include "game/ads/CompletedScreenLoader.h"
#include "game/ads/MainThreadDispatcher.h"
#include "game/lobby/ItemNativeAds.h"
#include "game/lobby/PictureSelectView.h"
#include "platform/doubles/RecordingNativeAd.h"
#include "platform/doubles/RecordingNativeAdLoader.h"
#include "platform/doubles/RecordingSecondaryAdService.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

// The real lobby with its gallery loader, a dispatcher among the long-lived managers, and a
// second ad service whose native answers the test gives from a thread of its own.
class NativeAdsAdLoaderTest : public testing::LobbyFixture {
protected:
    NativeAdsAdLoaderTest() {
        buildMain = [base = buildMain] {
            base();
            MainThreadDispatcher::AddTo(*GameObject::Create("MainThreadDispatcher"));
        };
    }
    void SetUp() override {
        secondary = &services.Install(std::make_unique<RecordingSecondaryAdService>());
        LobbyFixture::SetUp();
        UseCatalogueOf(13);  // cards before the 5th, 9th and 13th cell
        LoadLobby();
        Frames(2);  // the loaders' first frame, then the drain that sends their requests
        // The preview screen's single-card loader asked too; it was built after the gallery's,
        // so its request is the second. It leaves, so that every request here is the gallery's.
        ASSERT_EQ(secondary->NativeLoaders.size(), 2u);
        Object::Destroy(engine.Scenes().ActiveScene()->FindRoot("CompletedScreenLoader"));
        secondary->NativeLoaders.pop_back();
    }
    [[nodiscard]] std::size_t Requests() const {
        std::size_t n = 0;
        for (const auto& loader : secondary->NativeLoaders) n += loader->Requests.size();
        return n;
    }
    // The latest request is answered with an ad headed `headline`, from the service's thread.
    void Answer(const std::string& headline) {
        auto ad = std::make_shared<RecordingNativeAd>();
        ad->Headline = headline;
        ads.push_back(ad);
        auto loader = secondary->NativeLoaders.back();
        std::thread([loader, ad] { loader->Events().OnNativeAdLoaded.Invoke(ad); }).join();
    }
    void Fail() {
        auto loader = secondary->NativeLoaders.back();
        std::thread([loader] { loader->Events().OnAdFailedToLoad.Invoke(AdError{3, "no fill"}); }).join();
    }
    [[nodiscard]] std::vector<std::string> Headlines() {
        std::vector<std::string> texts;
        for (const auto& card : View<PictureSelectView>()->NativeList())
            texts.push_back(card->IsLoading() ? "<loading>" : card->headline->GetText());
        return texts;
    }

    RecordingSecondaryAdService* secondary = nullptr;
    std::vector<std::shared_ptr<RecordingNativeAd>> ads;
};

TEST_F(NativeAdsAdLoaderTest, GalleryCardsFillOneAfterTheOtherAndTheChainEndsWhenAllAreFull) {
    View<PictureSelectView>()->Show();
    ASSERT_EQ(View<PictureSelectView>()->NativeList().size(), 3u);
    ASSERT_EQ(Requests(), 1u);
    for (const std::string headline : {"Mermaid pack", "Princess pack", "Anime pack"}) {
        Answer(headline);
        Frames(2);
        Advance(0.12);
        Frames(1);
    }
    EXPECT_EQ(Headlines(), (std::vector<std::string>{"Mermaid pack", "Princess pack", "Anime pack"}));
    EXPECT_EQ(Requests(), 4u) << "a follow-up request after each filled card";
    const auto& first = ads.front()->Registrations;
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0].Part, "icon");
    EXPECT_EQ(first[4].Part, "advertiser");

    Answer("Dropped pack");
    Frames(2);
    Advance(1.0);
    EXPECT_EQ(Requests(), 4u) << "no unfilled card: the ad is not used and the chain ends";
    EXPECT_EQ(Headlines().back(), "Anime pack");
}

TEST_F(NativeAdsAdLoaderTest, AnAdThatArrivesWhileTheListIsHiddenWaitsForTheScreen) {
    Answer("Early pack");
    Frames(3);
    EXPECT_EQ(Headlines().front(), "<loading>");
    View<PictureSelectView>()->Show();
    Frames(1);
    EXPECT_EQ(Headlines().front(), "Early pack");
}

TEST_F(NativeAdsAdLoaderTest, FailedLoadsRetryAfterFourEightAndEightSecondsThenTwoAfterASuccess) {
    auto failAndExpectRequestAfter = [&](double seconds) {
        const std::size_t before = Requests();
        Fail();
        Frames(1);
        Advance(seconds - 0.1);
        EXPECT_EQ(Requests(), before) << "not before " << seconds << " s";
        Advance(0.2);
        Frames(1);
        EXPECT_EQ(Requests(), before + 1) << "again after " << seconds << " s";
    };
    for (const double seconds : {4.0, 8.0, 8.0}) failAndExpectRequestAfter(seconds);
    Answer("Pack");
    Frames(1);
    failAndExpectRequestAfter(2.0);
}

}  // namespace
}  // namespace hueleaf
