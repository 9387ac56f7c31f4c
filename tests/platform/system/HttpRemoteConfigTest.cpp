/*
 * Tests the remote config client against loopback servers, with a cache file in a temporary
 * folder. A fetch runs in the background, its result reaches the callback only through
 * DeliverResults, and fetched values replace the defaults only after Activate. A second client
 * made on the same cache file plays the next launch, which shows that the document, its ETag and a
 * throttle outlive the first one. The remaining tests cover answers that must fail, addresses that
 * may not be used, overlapping fetches and a damaged cache.
 */
#include "platform/system/HttpRemoteConfig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <vector>
#include <optional>

#include "platform/JournalEntry.h"
#include "platform/services/Services.h"
#include "tests/platform/LoopbackServer.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

using testing::LoopbackServer;
using testing::TempFolder;

// Its ads_interval_android is 40 while the tests set a default of 25, so the value read back tells
// which of the two is in force.
constexpr const char* kDocument = R"({"appOpenAds":0,"time_load_startapp":4,"ads_interval_android":40})";

class HttpRemoteConfigTest : public ::testing::Test {
protected:
    // One fetch, waited for and handed back as the game would see it.
    static RemoteConfigFetch FetchNow(HttpRemoteConfig& config) {
        std::optional<RemoteConfigFetch> result;
        // Capturing the local by reference works because the two calls below wait for the fetch
        // and run the callback before this function returns.
        config.FetchAsync([&](const RemoteConfigFetch& fetched) { result = fetched; });
        config.AwaitOutstanding();
        config.DeliverResults();
        EXPECT_TRUE(result.has_value());
        // If no callback ran, the check above has already failed the test. The empty result only
        // lets it go on without reading a missing value.
        return result.value_or(RemoteConfigFetch{});
    }
    // One path per test, so every client made in that test shares the same cache.
    std::filesystem::path CacheFile() const { return folder / HttpRemoteConfig::kCacheFileName; }

    TempFolder folder;
    LoopbackServer server;
    // Counted on the server's thread and read by the test, hence atomic.
    std::atomic<int> requests{0};
};

TEST_F(HttpRemoteConfigTest, DependencyCheckNeedsAUsableAddress) {
    // No server is started here: the status judges the address alone. An empty one is
    // UnavailableOther, plain http to another host is UnavailableInvalid, while https, or http to
    // this computer, is Available.
    EXPECT_EQ(HttpRemoteConfig("", CacheFile()).CheckDependencies(), DependencyStatus::UnavailableOther);
    EXPECT_EQ(HttpRemoteConfig("http://config.example.org/c.json", CacheFile()).CheckDependencies(),
              DependencyStatus::UnavailableInvalid);
    EXPECT_EQ(HttpRemoteConfig("https://config.example.org/c.json", CacheFile()).CheckDependencies(),
              DependencyStatus::Available);
    EXPECT_EQ(HttpRemoteConfig("http://127.0.0.1:9/c.json", CacheFile()).CheckDependencies(),
              DependencyStatus::Available);
}

TEST_F(HttpRemoteConfigTest, AFetchedDocumentIsActivatedAndKeptWithItsETagForANotModifiedAnswer) {
    std::string sentTag;
    server.Http().Get("/config", [&](const httplib::Request& request, httplib::Response& response) {
        ++requests;
        sentTag = request.get_header_value("If-None-Match");
        // Only the tag this server handed out earns a 304, which has no body, so the second client
        // must take its values from the cache.
        if (sentTag == "\"v1\"") {
            response.status = 304;
            return;
        }
        response.set_header("ETag", "\"v1\"");
        response.set_content(kDocument, "application/json");
    });
    server.Start();
    {
        HttpRemoteConfig config(server.Url("/config"), CacheFile());
        config.SetDefaults({{"ads_interval_android", 25}});
        EXPECT_EQ(config.GetValue("ads_interval_android"), 25) << "the default until something is activated";
        const RemoteConfigFetch result = FetchNow(config);
        EXPECT_EQ(result.Status, LastFetchStatus::Success);
        EXPECT_EQ(config.GetValue("ads_interval_android"), 25) << "fetched but not yet activated";
        config.Activate();
        EXPECT_EQ(config.GetValue("ads_interval_android"), 40);
        EXPECT_TRUE(sentTag.empty());
    }
    // The next launch asks with the kept tag and takes the kept document on 304.
    HttpRemoteConfig next(server.Url("/config"), CacheFile());
    const RemoteConfigFetch result = FetchNow(next);
    EXPECT_EQ(sentTag, "\"v1\"");
    EXPECT_EQ(result.Status, LastFetchStatus::Success);
    EXPECT_EQ(result.Task, FetchTaskState::Completed);
    // This client was given no defaults, so the 4 can only come from the document kept by the
    // first one.
    next.Activate();
    EXPECT_EQ(next.GetValue("time_load_startapp"), 4);
    EXPECT_EQ(requests.load(), 2);
}

TEST_F(HttpRemoteConfigTest, RetryAfterThrottlesFetchesWithoutAskingTheServerAgain) {
    server.Http().Get("/config", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.status = 429;
        response.set_header("Retry-After", "120");
    });
    server.Start();
    HttpRemoteConfig config(server.Url("/config"), CacheFile());
    const RemoteConfigFetch first = FetchNow(config);
    EXPECT_EQ(first.Status, LastFetchStatus::Failure);
    EXPECT_EQ(first.Reason, FetchFailureReason::Throttled);
    EXPECT_EQ(first.ThrottledUntil.size(), 20u) << first.ThrottledUntil;  // 2024-05-01T12:00:00Z
    // Asked again well within the 120 seconds, so the client must answer by itself with the same
    // end time, and the server's count stays at 1.
    const RemoteConfigFetch second = FetchNow(config);
    EXPECT_EQ(second.Reason, FetchFailureReason::Throttled);
    EXPECT_EQ(second.ThrottledUntil, first.ThrottledUntil);
    EXPECT_EQ(requests.load(), 1);
}

// Answers that must fail the fetch and leave nothing to activate.
struct BadAnswer {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* Name;
    int Status;
    std::string Body;
};

class HttpRemoteConfigBadAnswerTest : public HttpRemoteConfigTest,
                                      public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(HttpRemoteConfigBadAnswerTest, FailsWithAnErrorAndKeepsTheDefaults) {
    const BadAnswer answer = GetParam();
    server.Http().Get("/config", [&](const httplib::Request&, httplib::Response& response) {
        response.status = answer.Status;
        response.set_content(answer.Body, "application/json");
    });
    server.Start();
    HttpRemoteConfig config(server.Url("/config"), CacheFile());
    config.SetDefaults({{"ads_interval_android", 25}});
    const RemoteConfigFetch result = FetchNow(config);
    EXPECT_EQ(result.Status, LastFetchStatus::Failure);
    EXPECT_EQ(result.Reason, FetchFailureReason::Error);
    EXPECT_EQ(result.Task, FetchTaskState::Faulted);
    // Activating after a failed fetch must change nothing, so the default of 25 stays, and no
    // cache file may be left for a later launch.
    config.Activate();
    EXPECT_EQ(config.GetValue("ads_interval_android"), 25);
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

// Some bodies are well formed on purpose. The ten megabytes are a valid JSON object, so only the
// size can fail it, and the 500 carries the good document, so only the status can. A 503 without
// Retry-After counts as an error and not as a throttle, and a 304 is no use when nothing was kept.
INSTANTIATE_TEST_SUITE_P(
    Answers, HttpRemoteConfigBadAnswerTest,
    ::testing::Values(BadAnswer{"Garbage", 200, "not json {"}, BadAnswer{"AnArray", 200, "[1,2,3]"},
                      BadAnswer{"TenMegabytes", 200, "{\"pad\":\"" + std::string(10 * 1024 * 1024, 'x') + "\"}"},
                      BadAnswer{"ServerError", 500, kDocument}, BadAnswer{"ThrottledWithoutRetryAfter", 503, ""},
                      BadAnswer{"NotModifiedWithoutAKeptDocument", 304, ""}),
    [](const ::testing::TestParamInfo<BadAnswer>& param) { return std::string(param.param.Name); });

TEST_F(HttpRemoteConfigTest, NoServerAndASlowServerAreFailures) {
    // Nothing listens on a port that was just closed.
    server.Start();
    // The address has to be taken while the server runs, and the server is stopped before the
    // fetch so that the connection fails.
    const std::string closed = server.Url("/config");
    server.Stop();
    HttpRemoteConfig unreachable(closed, CacheFile());
    EXPECT_EQ(FetchNow(unreachable).Reason, FetchFailureReason::Error);

    LoopbackServer slow;
    slow.Http().Get("/config", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        response.set_content(kDocument, "application/json");
    });
    slow.Start();
    // The client waits 150 ms and the server answers after 600 ms, so the limit is reached long
    // before the document is sent.
    HttpRemoteConfig impatient(slow.Url("/config"), CacheFile(), std::chrono::milliseconds(150));
    const RemoteConfigFetch result = FetchNow(impatient);
    EXPECT_EQ(result.Reason, FetchFailureReason::Error);
    EXPECT_NE(result.Detail.find("no answer within 150 ms"), std::string::npos) << result.Detail;
}

TEST_F(HttpRemoteConfigTest, ASecondFetchWhileOneIsUnderWayIsPendingAndResultsComeOnlyWhenDelivered) {
    server.Http().Get("/config", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        // Keeps the first fetch under way long enough for the second call to meet it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        response.set_content(kDocument, "application/json");
    });
    server.Start();
    HttpRemoteConfig config(server.Url("/config"), CacheFile());
    std::vector<LastFetchStatus> statuses;
    config.FetchAsync([&](const RemoteConfigFetch& result) { statuses.push_back(result.Status); });
    config.FetchAsync([&](const RemoteConfigFetch& result) { statuses.push_back(result.Status); });
    config.AwaitOutstanding();
    EXPECT_TRUE(statuses.empty()) << "callbacks run only on the main thread's delivery";
    config.DeliverResults();
    // Pending comes first although it belongs to the second call: that call is answered without a
    // request, while the first one still waits for the server.
    EXPECT_EQ(statuses, (std::vector<LastFetchStatus>{LastFetchStatus::Pending, LastFetchStatus::Success}));
    EXPECT_EQ(requests.load(), 1);
}

TEST_F(HttpRemoteConfigTest, AnotherAddressGetsNoValidatorOfTheLastOne) {
    // Two servers whose files make the same ETag (same size and time), as nginx does.
    std::vector<std::string> tags;
    const auto serve = [&](const char* document) {
        // The document is captured by value because it is a parameter of the outer lambda and is
        // gone when the handler runs. The tag list outlives the handlers' use, so a reference is
        // enough for it.
        return [&, document](const httplib::Request& request, httplib::Response& response) {
            tags.push_back(request.get_header_value("If-None-Match"));
            if (tags.back() == "\"same\"") {
                response.status = 304;
                return;
            }
            response.set_header("ETag", "\"same\"");
            response.set_content(document, "application/json");
        };
    };
    server.Http().Get("/staging", serve(R"({"ads_interval_android":5})"));
    server.Http().Get("/production", serve(R"({"ads_interval_android":40})"));
    server.Start();
    {
        HttpRemoteConfig staging(server.Url("/staging"), CacheFile());
        EXPECT_EQ(FetchNow(staging).Status, LastFetchStatus::Success);
    }
    HttpRemoteConfig production(server.Url("/production"), CacheFile());
    EXPECT_EQ(FetchNow(production).Status, LastFetchStatus::Success);
    production.Activate();
    EXPECT_EQ(production.GetValue("ads_interval_android"), 40) << "production's own values, not staging's";
    // The cache now belongs to /production, so this client sends the kept tag, gets a 304 and must
    // still end up with 40.
    HttpRemoteConfig again(server.Url("/production"), CacheFile());
    EXPECT_EQ(FetchNow(again).Status, LastFetchStatus::Success);
    again.Activate();
    EXPECT_EQ(again.GetValue("ads_interval_android"), 40);
    EXPECT_EQ(tags, (std::vector<std::string>{"", "", "\"same\""})) << "a validator only for its own address";
}

TEST_F(HttpRemoteConfigTest, AThrottleOutlivesARestartUntilItEnds) {
    server.Http().Get("/config", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.status = 429;
        response.set_header("Retry-After", "120");
    });
    server.Start();
    std::string until;
    {
        HttpRemoteConfig config(server.Url("/config"), CacheFile());
        until = FetchNow(config).ThrottledUntil;
    }
    // A new client on the same cache file: it can know the end of the throttle only from what the
    // first one stored.
    HttpRemoteConfig restarted(server.Url("/config"), CacheFile());
    const RemoteConfigFetch kept = FetchNow(restarted);
    EXPECT_EQ(kept.Reason, FetchFailureReason::Throttled);
    EXPECT_EQ(kept.ThrottledUntil, until);
    EXPECT_EQ(requests.load(), 1) << "the server is not asked again before the end";
    // The query makes this a different address, so the request goes out and the count rises to 2.
    HttpRemoteConfig elsewhere(server.Url("/config?other"), CacheFile());
    (void)FetchNow(elsewhere);
    EXPECT_EQ(requests.load(), 2) << "another address is not throttled by this one";

    // An ended throttle asks again.
    nlohmann::json cache;
    std::ifstream(CacheFile()) >> cache;
    // Another address has used this cache file in between, so the url is set back. Otherwise the
    // edited throttle might not apply to /config at all.
    cache["url"] = server.Url("/config");
    // An end long past, so the client has to ask the server again, which makes the third request.
    cache["throttled_until"] = 1000;
    std::ofstream(CacheFile()) << cache.dump();
    HttpRemoteConfig later(server.Url("/config"), CacheFile());
    (void)FetchNow(later);
    EXPECT_EQ(requests.load(), 3);
}

TEST_F(HttpRemoteConfigTest, AnAddressThatMayNotBeUsedIsExplainedOnce) {
    // Made before the client, so the journal is there when the first check logs its explanation.
    Services services;
    HttpRemoteConfig config("http://config.example.org/c.json", CacheFile());
    // Nine checks give the same status each time, but the explanation may be logged only once.
    for (int check = 0; check < 9; ++check) EXPECT_EQ(config.CheckDependencies(), DependencyStatus::UnavailableInvalid);
    int explained = 0;
    for (const JournalEntry& entry : services.GetJournal().Entries())
        if (entry.Service == "log" && entry.Args.dump().find("plain http is used only for this computer") != std::string::npos)
            ++explained;
    EXPECT_EQ(explained, 1);
}

TEST_F(HttpRemoteConfigTest, ADamagedCacheFileIsIgnored) {
    {
        // Damaged in two ways: the closing brace is missing, and the etag is a number where text
        // belongs.
        std::ofstream(CacheFile()) << "{\"etag\": 5, \"document\": []";
    }
    // A starting value no request would send, so that an empty tag at the end proves the handler
    // ran and found no header.
    std::string sentTag = "unset";
    server.Http().Get("/config", [&](const httplib::Request& request, httplib::Response& response) {
        sentTag = request.get_header_value("If-None-Match");
        response.set_content(kDocument, "application/json");
    });
    server.Start();
    HttpRemoteConfig config(server.Url("/config"), CacheFile());
    EXPECT_EQ(FetchNow(config).Status, LastFetchStatus::Success);
    EXPECT_EQ(sentTag, "");
}

}  // namespace
}  // namespace hueleaf
