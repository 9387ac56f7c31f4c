// Whole runs of the game against servers the test starts on 127.0.0.1: the remote configuration
// in headless runs of this process, and the analytics upload in runs of the game program itself,
// which the test kills in the middle of an upload.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "app/AppRunner.h"
#include "platform/system/EventQueue.h"
#include "platform/system/HttpRemoteConfig.h"
#include "platform/system/SqliteKeyValueStore.h"
#include "tests/platform/LoopbackServer.h"
#include "tests/platform/TempFolder.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the game
// inherits the test's environment.
extern char** environ;

namespace hueleaf {
namespace {

using testing::LoopbackServer;
using testing::TempFolder;

// A headless run of this process with a script; true when the script passed.
class RemoteConfigRunTest : public ::testing::Test {
protected:
    // Runs the game inside this process and returns once the script has ended. The data folder
    // stays the same between calls in one test, so a second call acts as the next launch and finds
    // what the first one stored.
    bool RunScript(const std::string& url, const std::string& script) {
        const std::filesystem::path file = folder / "run.script";
        std::ofstream(file) << script;
        AppOptions options;
        options.Headless = true;
        options.Width = 1080;
        options.Height = 1920;
        options.ScriptFile = file.string();
        options.DataDir = (folder / "data").string();
        options.RemoteConfigUrl = url;
        std::ostringstream out;
        // Keeps only the latest run's messages, which the assertions print on failure.
        errors.str("");
        return AppRunner::Run(options, out, errors) == 0;
    }
    // Builds three script lines that check the values the game holds. Expect(1, 6, 25) asks for
    // appOpenAds 1, time_load_startapp 6 and ads_interval_android 25. The text ends with a
    // newline, so further script lines can be appended directly.
    static std::string Expect(int appOpen, int startup, int interval) {
        const std::string holder = "expect /objects/[GameManager/RemoteConfigControl]/components/RemoteConfigControl/";
        return holder + "appOpenAds " + std::to_string(appOpen) + "\n" + holder + "time_load_startapp " +
               std::to_string(startup) + "\n" + holder + "ads_interval_android " + std::to_string(interval) + "\n";
    }
    // Starting a server yields an address with a real port; the server is destroyed on return,
    // after the address has been built.
    std::string ClosedUrl() {
        LoopbackServer closed;
        closed.Start();
        return closed.Url("/config");  // nothing listens once it is gone
    }

    TempFolder folder;
    LoopbackServer server;
    std::ostringstream errors;
};

TEST_F(RemoteConfigRunTest, WithoutNetworkTheFirstLaunchKeepsTheInitialValues) {
    ASSERT_TRUE(RunScript(ClosedUrl(), "frames 5\n" + Expect(1, 6, 25) +
                                           "expect-contains /journal Fetch failed for unknown reason\n"))
        << errors.str();
}

TEST_F(RemoteConfigRunTest, AFetchedPauseAppliesAndIsStoredForTheNextLaunchAndA304KeepsIt) {
    // Atomic, because the handler runs on a thread of the server while the test reads the count on
    // its own.
    std::atomic<int> notModified{0};
    // Answers with the document and its ETag, unless the request already carries that ETag, in
    // which case the answer is a bare 304 without values.
    server.Http().Get("/config", [&](const httplib::Request& request, httplib::Response& response) {
        if (request.get_header_value("If-None-Match") == "\"v7\"") {
            ++notModified;
            response.status = 304;
            return;
        }
        response.set_header("ETag", "\"v7\"");
        response.set_content(R"({"appOpenAds":1,"time_load_startapp":6,"ads_interval_android":40})",
                             "application/json");
    });
    server.Start();
    // The answer is applied at the same frame in every run: the clock waits for the server.
    ASSERT_TRUE(RunScript(server.Url("/config"), "frames 2\n" + Expect(1, 6, 40) + "expect /store/ads_interval_android 40\n"))
        << errors.str();
    // This run cannot reach a server, so 40 instead of the initial 25 can only come from what the
    // first run stored.
    ASSERT_TRUE(RunScript(ClosedUrl(), "frames 1\n" + Expect(1, 6, 40))) << "stored for the next launch\n"
                                                                         << errors.str();
    ASSERT_TRUE(RunScript(server.Url("/config"), "frames 3\n" + Expect(1, 6, 40) +
                                                     "expect-contains /journal Fetch completed successfully!\n"))
        << errors.str();
    // Two of the three runs reach the server: the first gets the document and the last sends its
    // ETag back, which makes one 304.
    EXPECT_EQ(notModified.load(), 1);
}

// An answer nested 30,000 deep (60 KB, well under the size cap) would crash every later start once
// cached: it is refused before it is parsed or cached, and a cache nested as deep (written by an
// older version, or by hand) is treated as absent.
TEST_F(RemoteConfigRunTest, AnAnswerNestedThirtyThousandDeepIsRefusedAndNeverCached) {
    // The brackets balance, so the answer is well-formed JSON and its depth is the only thing to
    // object to.
    const std::string deep = std::string(30000, '[') + std::string(30000, ']');
    server.Http().Get("/config", [&](const httplib::Request&, httplib::Response& response) {
        response.set_header("ETag", "\"deep\"");
        response.set_content(R"({"appOpenAds":1,"time_load_startapp":6,"ads_interval_android":40,"x":)" + deep + "}",
                             "application/json");
    });
    server.Start();
    // The refused document says 40, so finding 25 shows that none of it was applied, not even the
    // shallow values before the deep one.
    ASSERT_TRUE(RunScript(server.Url("/config"), "frames 3\n" + Expect(1, 6, 25) +
                                                     "expect-contains /journal nests deeper than\n"))
        << errors.str();
    const std::filesystem::path cache = folder / "data" / HttpRemoteConfig::kCacheFileName;
    std::error_code error;
    // For a missing file file_size returns the largest possible number and sets the error, so the
    // size test alone would pass. The error is looked at second, after the call has set it; a
    // missing or small cache gives false.
    EXPECT_EQ(std::filesystem::file_size(cache, error) > 30000 && !error, false) << "the deep answer was cached";

    // Kept for the address the next run asks, so only its depth can make it be passed over.
    const std::string closed = ClosedUrl();
    // In the raw string the backslashes reach the file, so the JSON value of etag includes the
    // quotes, as an ETag header does. The cache claims 40, so the 25 expected below shows it was
    // passed over.
    std::ofstream(cache, std::ios::trunc) << R"({"url":")" << closed
                                          << R"(","etag":"\"deep\"","document":{"ads_interval_android":40,"x":)"
                                          << deep << "}}";
    ASSERT_TRUE(RunScript(closed, "frames 2\n" + Expect(1, 6, 25))) << "the deep cache is absent\n" << errors.str();
}

TEST_F(RemoteConfigRunTest, ThrottlingIsLoggedWithItsEnd) {
    server.Http().Get("/config", [](const httplib::Request&, httplib::Response& response) {
        response.status = 429;
        response.set_header("Retry-After", "3600");
    });
    server.Start();
    // The journal line is matched only up to the first two digits of the end, because the rest
    // depends on when the test runs.
    ASSERT_TRUE(RunScript(server.Url("/config"), "frames 3\n" + Expect(1, 6, 25) +
                                                     "expect-contains /journal Fetch throttled until 20\n"))
        << errors.str();
}

// A collector that keeps every event it was sent under its UUID. The first batch can be held, so
// the test can kill the game while the upload is under way.
class Collector {
public:
    // The handler is registered before the server starts and runs on the server's threads, so
    // everything it shares with the test is guarded by _mutex.
    explicit Collector(bool holdFirstBatch) : _hold(holdFirstBatch) {
        _server.Http().Post("/batch/", [this](const httplib::Request& request, httplib::Response& response) {
            const nlohmann::json body = nlohmann::json::parse(request.body);
            std::unique_lock lock(_mutex);
            for (const nlohmann::json& event : body["batch"]) {
                ++_received;
                // emplace leaves an event already kept under the same UUID alone, so a repeat can
                // be compared with its first arrival. _received counts both arrivals, _events only
                // one.
                const auto [kept, fresh] = _events.emplace(event["uuid"].get<std::string>(), event);
                if (!fresh) {
                    EXPECT_EQ(kept->second, event) << "a re-sent event must be the same event";
                }
            }
            // Counted and announced before the hold, so WaitForBatches returns while the game is
            // still waiting for its answer.
            ++_batches;
            _changed.notify_all();
            // The wait gives up the mutex, so the test can read the collector meanwhile. It ends
            // on Release or after five seconds, and later batches are not held because _batches
            // has passed 1.
            if (_hold && _batches == 1) _changed.wait_for(lock, std::chrono::seconds(5), [this] { return _released; });
            response.set_content("{\"status\":1}", "application/json");
        });
        _server.Start();
    }
    // Wakes a handler that still holds the first answer, so it need not sit out its five seconds.
    ~Collector() { Release(); }
    [[nodiscard]] std::string Url() const { return _server.Url(); }
    // False when fewer than `count` batches came within 20 seconds. Batches that arrived before
    // the call count as well.
    bool WaitForBatches(int count) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(20), [&] { return _batches >= count; });
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }
    // Returns a copy made under the lock, so callers can compare it while more events arrive.
    [[nodiscard]] std::set<std::string> Uuids() {
        std::lock_guard lock(_mutex);
        std::set<std::string> uuids;
        for (const auto& [uuid, event] : _events) uuids.insert(uuid);
        return uuids;
    }
    // Counts repeats too, so it exceeds the number of UUIDs once a batch has been sent again.
    [[nodiscard]] int Received() {
        std::lock_guard lock(_mutex);
        return _received;
    }

private:
    LoopbackServer _server;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, nlohmann::json> _events;
    int _batches = 0;
    int _received = 0;
    bool _hold;
    bool _released = false;
};

class UploadRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Record opens the queue in this folder before any game has run, so the folder has to
        // exist already.
        std::filesystem::create_directories(data);
        std::ofstream(script) << "advance 60\n";
    }
    // Events recorded by an earlier run, waiting in the queue.
    std::set<std::string> Record(int count) {
        // The queue is closed on return, before a game process opens the same file.
        EventQueue queue(EventQueue::FileIn(data));
        for (int i = 0; i < count; ++i) queue.Append("picture_select", {{"name", "picture_" + std::to_string(i)}});
        std::set<std::string> uuids;
        // The queue assigns the UUIDs, so they are read back. The oldest `count` events are the
        // ones just appended only if the queue was empty before.
        for (const EventQueue::Event& event : queue.Oldest(static_cast<std::size_t>(count))) uuids.insert(event.Uuid);
        return uuids;
    }
    // Starts the game program and returns at once. Each pid has to be passed to Wait, or the ended
    // process remains as a zombie.
    pid_t Launch(const std::string& collector) {
        const std::vector<std::string> arguments{HUELEAF_GAME_BINARY, "--headless",      "--data-dir", data.string(),
                                                 "--analytics-url",   collector,         "--analytics-key",
                                                 "phc_test",          "--script",        script.string(),
                                                 "--consent-region",  region};
        std::vector<char*> argv;
        // The pointers lead into `arguments`, which must stay unchanged until the spawn; the list
        // has to end with a null pointer.
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    // Returns the raw wait status, to be taken apart with WIFEXITED, WIFSIGNALED and their
    // companions.
    static int Wait(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    // Declared first because the two paths below are built from it, and members are initialised in
    // order of declaration.
    TempFolder folder;
    std::filesystem::path data = folder / "data";
    std::filesystem::path script = folder / "run.script";
    // A region that asks for no consent, unless a test says otherwise.
    std::string region = "US";
};

TEST_F(UploadRunTest, EveryEventReachesTheCollectorOnceAcrossAKillMidUpload) {
    // More events than fit one batch. With batches of 50, a kill during the first leaves 130 that
    // the collector has not seen.
    const std::set<std::string> recorded = Record(180);
    {
        Collector collector(true);
        const pid_t game = Launch(collector.Url());
        ASSERT_TRUE(collector.WaitForBatches(1)) << "the game never uploaded";
        // The first batch has arrived and its answer is held back: the game dies mid-upload.
        kill(game, SIGKILL);
        // Waiting for the end before the next launch keeps two games from working on the same
        // queue.
        const int status = Wait(game);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        collector.Release();
        // Shows that the kill came before the whole queue was sent; otherwise the later launches
        // would have nothing to prove.
        ASSERT_LT(collector.Uuids().size(), recorded.size());

        // Later launches send what is still queued, including the batch whose answer was lost.
        for (int run = 0; run < 10 && collector.Uuids() != recorded; ++run) {
            // Up to ten launches of at most ten seconds each. The sets are compared whole, so an
            // unexpected extra event would fail the test just as a missing one would.
            const pid_t next = Launch(collector.Url());
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (collector.Uuids() != recorded && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // The game may have ended already, but its pid stays reserved until Wait collects it,
            // so the signal cannot hit another process.
            kill(next, SIGKILL);
            Wait(next);
        }
        EXPECT_EQ(collector.Uuids(), recorded) << "each recorded event once, after de-duplication by uuid";
        // All 180 arrived, and the batch whose answer was lost arrived twice; with 50 events in it
        // that makes at least 230.
        EXPECT_GT(collector.Received(), static_cast<int>(recorded.size())) << "the unanswered batch was sent again";
    }
}

TEST_F(UploadRunTest, NothingIsUploadedWhileAnalyticsIsOff) {
    Record(20);
    {
        // The inner scope closes the store, so the setting is written and the file released before
        // the game opens it.
        SqliteKeyValueStore store(SqliteKeyValueStore::FileIn(data));
        store.SetInt("AnalyticsOn", 0);
    }
    Collector collector(false);
    // This run is left to end by itself, so a short script replaces the one from SetUp.
    std::ofstream(script) << "advance 5\n";
    const int status = Wait(Launch(collector.Url()));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(collector.Received(), 0);
    // Still exactly 20: switching analytics off neither sends nor discards the waiting events, and
    // the run added none of its own.
    EXPECT_EQ(EventQueue(EventQueue::FileIn(data)).Waiting(), 20u);
}

TEST_F(UploadRunTest, InAConsentRegionEventsAreHeldUntilAnAnswerAndAfterDontAllowNothingReachesTheCollector) {
    Record(20);
    // Launch reads the region at each call, so it has to be set before the first one. The three
    // runs below share one data folder, which carries the answer from one to the next.
    region = "DE";
    Collector collector(false);
    // No answer yet: the events stay on this computer, the game's own included.
    std::ofstream(script) << "frames 2\nexpect /objects/[ConsentForm]/components/ConsentFormView/showing true\nadvance 5\n";
    int status = Wait(Launch(collector.Url()));
    // The exit status also covers the script: 0 means that its expectation of a showing form held.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(collector.Received(), 0) << "held before an answer";
    EXPECT_EQ(EventQueue(EventQueue::FileIn(data)).Waiting(), 20u);

    // "Don't allow", then a picture opened: nothing leaves, and what was held is gone.
    std::ofstream(script) << "frames 2\ntap ConsentForm/Panel/DenyButton\nadvance 8\ntap FirstOpenView/StarterCell[0]\n"
                             "advance 3\nexpect-contains /journal picture_select\n";
    // The script requires picture_select in the journal, so the game did produce an event after
    // the refusal, and the zero below is not for lack of something to send.
    status = Wait(Launch(collector.Url()));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // A later start with the stored answer must not send anything either.
    std::ofstream(script) << "advance 5\n";
    status = Wait(Launch(collector.Url()));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(collector.Received(), 0);
    EventQueue queue(EventQueue::FileIn(data));
    // No event waits, none is left to list, and emptying the queue is not counted as dropped
    // events.
    EXPECT_EQ(queue.Waiting(), 0u);
    EXPECT_TRUE(queue.Latest(100).empty()) << "the refused player's queue is emptied";
    EXPECT_EQ(queue.UnreportedDrops().Count, 0);
}

TEST_F(UploadRunTest, ACollectorRefusingTheFirstBatchStillReceivesEveryLaterEvent) {
    // In batches of 50 these go out as 50, 50 and 20. Refusing the first leaves 70 to arrive.
    const std::set<std::string> recorded = Record(120);
    LoopbackServer server;
    std::mutex mutex;
    std::set<std::string> received;
    int batches = 0;
    server.Http().Post("/batch/", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        // Only the first request is refused; the later ones get the server's default success
        // answer.
        if (++batches == 1) {
            response.status = 400;
            return;
        }
        const nlohmann::json body = nlohmann::json::parse(request.body);
        // The game may send events of its own, so only the recorded kind is counted.
        for (const nlohmann::json& event : body["batch"])
            if (event["event"] == "picture_select") received.insert(event["uuid"].get<std::string>());
    });
    server.Start();
    std::ofstream(script) << "advance 60\n";
    const pid_t game = Launch(server.Url());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Takes the lock for each look, because the handler adds to the set on the server's thread.
    const auto count = [&] {
        std::lock_guard lock(mutex);
        return received.size();
    };
    // Stops as soon as the expected 70 are in, or after 20 seconds, and the checks below tell
    // which it was.
    while (count() < recorded.size() - 50 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(game, SIGKILL);
    Wait(game);
    std::lock_guard lock(mutex);
    EXPECT_EQ(received.size(), recorded.size() - 50) << "all but the first batch of 50";
    // The queue records the refused batch as dropped, which is why it does not hold up the events
    // behind it.
    EXPECT_EQ(EventQueue(EventQueue::FileIn(data)).DroppedTotal(), 50);
}

}  // namespace
}  // namespace hueleaf
