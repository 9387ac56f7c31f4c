#pragma once
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ads/AdsHooks.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/BannerAdsManager.h"
#include "game/ads/MainThreadDispatcher.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/RemoteConfigControl.h"
#include "game/base/ScreenCollaborators.h"
#include "game/base/StartupCollaborators.h"
#include "platform/JournalEntry.h"
#include "platform/doubles/RecordingDevice.h"
#include "platform/doubles/RecordingPrimaryAdService.h"
#include "platform/doubles/RecordingSecondaryAdService.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf::testing {

// The ad managers of the start-up scene in "Main", on recording ad services that answer only
// when a test says so, with the collaborator hooks connected as the app connects them.
class AdsFixture : public ShellFixture {
protected:
    AdsFixture() {
        buildMain = [this] {
            if (beforeManagers) beforeManagers();
            GameObject::Create("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
            GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
            MainThreadDispatcher::AddTo(*GameObject::Create("MainThreadDispatcher"));
            AdsManager::AddTo(*GameObject::Create("AdsManager"));
            BannerAdsManager::AddTo(*GameObject::Create("BannerAdsManager"));
            AppOpenAdManager::AddTo(*GameObject::Create("AppOpenAdManager"));
            AdsHooks::Install();
        };
    }
    void SetUp() override {
        primary = &services.Install(std::make_unique<RecordingPrimaryAdService>());
        secondary = &services.Install(std::make_unique<RecordingSecondaryAdService>());
        device = &services.Install(std::make_unique<RecordingDevice>());
        AppOpenAdManager::ResumeFromAds = false;
        ShellFixture::SetUp();
    }
    void TearDown() override {
        ScreenCollaborators::Installed() = {};
        StartupCollaborators::Installed() = {};
    }

    [[nodiscard]] AdsManager& Gate() { return *AdsManager::Instance(); }
    [[nodiscard]] BannerAdsManager& Banner() { return *BannerAdsManager::Instance(); }
    [[nodiscard]] AppOpenAdManager& AppOpen() { return *AppOpenAdManager::Instance(); }

    // The primary SDK has started, and the player has once left the colouring screen.
    void ReadyForInterstitials() {
        primary->FinishInitialization();
        AdsManager::SetDone();
    }
    // A gate call as the screens make it; the returned counter counts runs of its done action.
    std::shared_ptr<int> CallGate(const std::string& position) {
        auto runs = std::make_shared<int>(0);
        ScreenCollaborators::ShowAdUnit([runs] { ++*runs; }, position);
        return runs;
    }
    void RaiseInterstitialHidden() { primary->Interstitial().OnAdHiddenEvent.Invoke(kUnit, {}); }
    // Runs `work` on a thread of its own, as the ad service's thread would, and waits for it.
    static void FromServiceThread(const std::function<void()>& work) { std::thread(work).join(); }

    // Journal entries as text: "service call args".
    [[nodiscard]] std::vector<std::string> Calls(const std::string& service, const std::string& call) {
        std::vector<std::string> found;
        for (const auto& entry : services.GetJournal().Find(service, call)) found.push_back(entry.Args.dump());
        return found;
    }
    [[nodiscard]] std::size_t Count(const std::string& service, const std::string& call, const std::string& argsText) {
        std::size_t n = 0;
        for (const auto& args : Calls(service, call)) n += args == argsText;
        return n;
    }
    // Placements of the analytics event `eventName` in the order sent.
    [[nodiscard]] std::vector<std::string> Placements(const std::string& eventName) {
        std::vector<std::string> placements;
        for (const auto& entry : services.GetJournal().Find("analytics", "LogEvent"))
            if (entry.Args[0] == eventName) placements.push_back(entry.Args[1]["placement"].get<std::string>());
        return placements;
    }

    static constexpr const char* kUnit = "unit";
    std::function<void()> beforeManagers;
    RecordingPrimaryAdService* primary = nullptr;
    RecordingSecondaryAdService* secondary = nullptr;
    RecordingDevice* device = nullptr;
};

}  // namespace hueleaf::testing
