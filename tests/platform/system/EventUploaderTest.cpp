/*
 * Runs EventUploader against a local HTTP server and checks what it posts and when events leave
 * the queue. The uploader works in the background from its construction on, so tests fill the
 * queue first and then wait for a condition instead of a fixed time. The server keeps each batch
 * it receives and answers with a status the test can change while the uploader runs.
 */
#include "platform/system/EventUploader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/system/EventQueue.h"
#include "tests/platform/LoopbackServer.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

using testing::LoopbackServer;
using testing::TempFolder;

// A collector that keeps every batch it was sent and answers with the status the test sets.
class EventUploaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler runs on a server thread, hence the mutex around `batches` and the atomic
        // status. A batch is stored whatever the answer, so BatchCount counts attempts, including
        // refused ones.
        server.Http().Post("/batch/", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            batches.push_back(nlohmann::json::parse(request.body));
            response.status = status.load();
            response.set_content("{\"status\":1}", "application/json");
        });
        server.Start();
    }
    EventUploader::Settings Fast() const {
        EventUploader::Settings settings;
        settings.CollectorUrl = server.Url("/");
        settings.ApiKey = "phc_test";
        // Small batches make three events need two requests, and short retry delays let several
        // attempts fit into the wait below.
        settings.BatchSize = 2;
        settings.FirstRetry = std::chrono::milliseconds(20);
        settings.LongestRetry = std::chrono::milliseconds(80);
        return settings;
    }
    // Waits (bounded) until `done` holds.
    template <class Condition>
    bool WaitUntil(Condition done) {
        // 500 rounds of 10 ms allow about five seconds, with one last check after the final sleep.
        for (int i = 0; i < 500; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    std::size_t BatchCount() {
        std::lock_guard lock(mutex);
        return batches.size();
    }

    TempFolder folder;
    EventQueue queue{EventQueue::FileIn(folder.Path())};
    LoopbackServer server;
    std::mutex mutex;
    std::vector<nlohmann::json> batches;
    std::atomic<int> status{200};
};

TEST_F(EventUploaderTest, SendsBatchesInTheCaptureFormatAndMarksThemSentAfterA2xx) {
    queue.Append("picture_select", {{"name", "picture_1"}});
    queue.Append("picture_save", nlohmann::ordered_json{{"name", "picture_1"}, {"time_spent", 3.5}});
    queue.Append("inter_ad", nlohmann::ordered_json{{"placement", "InterstitialAdClosedEvent"}, {"error", ""}});
    // Taken before the uploader starts, because sent events no longer appear in Oldest.
    const std::vector<EventQueue::Event> recorded = queue.Oldest(10);
    EventUploader uploader(queue, Fast());
    ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 3; }));
    EXPECT_EQ(queue.Waiting(), 0u);
    // Declared after the uploader, so the lock is released before the uploader is destroyed.
    std::lock_guard lock(mutex);
    ASSERT_EQ(batches.size(), 2u) << "two events a batch";
    const nlohmann::json& first = batches[0];
    EXPECT_EQ(first["api_key"], "phc_test");
    ASSERT_EQ(first["batch"].size(), 2u);
    const nlohmann::json& event = first["batch"][1];
    EXPECT_EQ(event["event"], "picture_save");
    EXPECT_EQ(event["distinct_id"], queue.InstallId());
    EXPECT_EQ(event["uuid"], recorded[1].Uuid);
    EXPECT_EQ(event["timestamp"], recorded[1].Timestamp);
    EXPECT_EQ(event["properties"]["time_spent"], 3.5);
    EXPECT_EQ(batches[1]["batch"][0]["properties"]["placement"], "InterstitialAdClosedEvent");
}

TEST_F(EventUploaderTest, RefusedBatchesStayQueuedAndAreRetriedWithTheSameIds) {
    status = 503;
    queue.Append("picture_select", {{"name", "picture_1"}});
    EventUploader uploader(queue, Fast());
    // Three attempts show that the uploader keeps trying, while the event stays queued and is not
    // counted as delivered.
    ASSERT_TRUE(WaitUntil([&] { return BatchCount() >= 3; }));
    EXPECT_EQ(queue.Waiting(), 1u);
    EXPECT_EQ(uploader.Delivered(), 0);
    status = 200;
    ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 1; }));
    std::lock_guard lock(mutex);
    // An unchanged id lets a collector recognise a repeat of an event it already has.
    for (const nlohmann::json& batch : batches) EXPECT_EQ(batch["batch"][0]["uuid"], batches[0]["batch"][0]["uuid"]);
}

TEST_F(EventUploaderTest, NothingIsSentWhileSwitchedOff) {
    queue.Append("picture_select", {{"name", "picture_1"}});
    EventUploader uploader(queue, Fast());
    uploader.SetEnabled(false);
    uploader.Wake();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The uploader starts switched on, so one batch may have left before SetEnabled. The later
    // check therefore compares with this count and not with zero.
    const std::size_t sentBeforeOff = BatchCount();
    EXPECT_LE(sentBeforeOff, 1u) << "at most a batch that was already under way";
    queue.Append("picture_save", {{"name", "picture_1"}});
    uploader.Wake();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(BatchCount(), sentBeforeOff);
}

TEST_F(EventUploaderTest, DroppedEventsAreReportedOnceAccepted) {
    // Has room for one event, so "new" pushes out "old". Its own folder keeps it apart from the
    // fixture's queue.
    EventQueue small(EventQueue::FileIn(folder.Path() / "small"), 1);
    small.Append("old", nlohmann::ordered_json::object());
    small.Append("new", nlohmann::ordered_json::object());
    EventUploader uploader(small, Fast());
    ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 1; }));
    // A separate wait, since the drop count may be cleared after the delivery is counted.
    // Delivered stays at 1 because the drop report is not counted as a queued event.
    ASSERT_TRUE(WaitUntil([&] { return small.UnreportedDrops().Count == 0; }));
    std::lock_guard lock(mutex);
    const nlohmann::json& batch = batches.at(0)["batch"];
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0]["event"], "new");
    EXPECT_EQ(batch[1]["event"], "events_dropped");
    EXPECT_EQ(batch[1]["properties"]["count"], 1);
}

}  // namespace
}  // namespace hueleaf
