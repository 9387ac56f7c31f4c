/*
 * Runs the uploader against a loopback collector that records each request and answers with chosen
 * status codes. Events go into an EventQueue, an EventUploader made on that queue sends them in
 * batches from its own thread, and the tests poll its counters or the queue until the expected
 * state is reached. The handler runs on a server thread, so the recorded batches, arrival times,
 * encodings and scripted answers are shared under one mutex. Together the tests pin down which
 * answers lose events, which cause a retry, and how drops are reported to the collector.
 */
#include "platform/system/EventUploader.h"

#include <gtest/gtest.h>

#include <zlib.h>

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
    // The handler is registered before the server starts. It holds the mutex for its whole run,
    // because the test thread reads and changes the same vectors.
    void SetUp() override {
        server.Http().Post("/batch/", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            // The server library may have inflated a gzip body already; the header stays.
            const bool gzipped = request.body.size() > 2 && request.body[0] == '\x1f' && request.body[1] == '\x8b';
            batches.push_back(nlohmann::json::parse(gzipped ? Gunzip(request.body) : request.body));
            arrivals.push_back(std::chrono::steady_clock::now());
            encodings.push_back(request.get_header_value("Content-Encoding"));
            // Scripted answers first, then the standing status.
            const Answer answer = script.empty() ? Answer{status.load(), ""} : script.front();
            // The answer was copied out above, so removing the front entry doesn't affect the
            // values used below.
            if (!script.empty()) script.erase(script.begin());
            response.status = answer.Status;
            if (!answer.RetryAfter.empty()) response.set_header("Retry-After", answer.RetryAfter);
            response.set_content("{\"status\":1}", "application/json");
        });
        server.Start();
    }
    // Waits of 20 to 80 ms let a test go through several retries quickly, and two events a batch
    // make the splits easy to count.
    EventUploader::Settings Fast() const {
        EventUploader::Settings settings;
        settings.CollectorUrl = server.Url("/");
        settings.ApiKey = "phc_test";
        settings.BatchSize = 2;
        settings.FirstRetry = std::chrono::milliseconds(20);
        settings.LongestRetry = std::chrono::milliseconds(80);
        return settings;
    }
    // Waits (bounded) until `done` holds.
    template <class Condition>
    bool WaitUntil(Condition done) {
        // 500 rounds of 10 ms give about five seconds, and the condition gets one last look after
        // the final sleep.
        for (int i = 0; i < 500; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    // Takes the mutex itself, as Names and Script do. Calling one of them while the test holds the
    // lock would block, since std::mutex can't be locked twice by the same thread.
    std::size_t BatchCount() {
        std::lock_guard lock(mutex);
        return batches.size();
    }

    static std::string Gunzip(const std::string& body) {
        z_stream stream{};
        // 15 is zlib's largest window size, and adding 16 makes it expect a gzip header in place
        // of a zlib one.
        inflateInit2(&stream, 15 + 16);
        // Inflating happens in a single call, so the buffer must hold the whole result: a body of
        // 100 bytes gets room for 6024. If the output didn't fit, inflate would not return
        // Z_STREAM_END and the check below would fail.
        std::string out(body.size() * 50 + 1024, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
        stream.avail_in = static_cast<uInt>(body.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
        // Cuts the buffer down to the bytes really written, so that the JSON parser doesn't meet
        // trailing zeros.
        out.resize(stream.total_out);
        inflateEnd(&stream);
        return out;
    }
    // Every event name the collector was sent, batch after batch.
    std::vector<std::string> Names() {
        std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (const nlohmann::json& batch : batches)
            for (const nlohmann::json& event : batch["batch"]) names.push_back(event["event"]);
        return names;
    }
    void Script(std::vector<std::pair<int, std::string>> answers) {
        std::lock_guard lock(mutex);
        // Appended after answers not yet used. Each entry serves one request, in order, and then
        // the standing status applies again.
        for (auto& [code, retryAfter] : answers) script.push_back({code, retryAfter});
    }

    struct Answer {
        int Status = 200;
        std::string RetryAfter;
    };
    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // queue opens its file there and outlives it. Uploaders are locals of the test bodies and so
    // end before the queue they read from.
    TempFolder folder;
    EventQueue queue{EventQueue::FileIn(folder.Path())};
    LoopbackServer server;
    std::mutex mutex;
    std::vector<nlohmann::json> batches;
    std::vector<std::chrono::steady_clock::time_point> arrivals;
    std::vector<std::string> encodings;
    std::vector<Answer> script;
    // Atomic because tests change it without the mutex while the handler may be reading it.
    std::atomic<int> status{200};
};

TEST_F(EventUploaderTest, SendsBatchesInTheCaptureFormatAndMarksThemSentAfterA2xx) {
    queue.Append("picture_select", {{"name", "picture_1"}});
    queue.Append("picture_save", nlohmann::ordered_json{{"name", "picture_1"}, {"time_spent", 3.5}});
    queue.Append("inter_ad", nlohmann::ordered_json{{"placement", "InterstitialAdClosedEvent"}, {"error", ""}});
    // Read before the uploader starts, because Oldest no longer returns the events once they are
    // sent. The ids and timestamps on the wire are compared with this copy.
    const std::vector<EventQueue::Event> recorded = queue.Oldest(10);
    EventUploader uploader(queue, Fast());
    ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 3; }));
    EXPECT_EQ(queue.Waiting(), 0u);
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
    // What the official client adds, on the wire only.
    EXPECT_EQ(event["properties"]["$lib"], "hueleaf");
    EXPECT_TRUE(event["properties"].contains("$lib_version"));
    EXPECT_EQ(event["properties"]["$geoip_disable"], true);
    EXPECT_TRUE(first["sent_at"].is_string());
    // This compares text, which gives the order in time only while both stamps are written in the
    // same format.
    EXPECT_GE(first["sent_at"].get<std::string>(), recorded[1].Timestamp) << "sent after it was recorded";
    EXPECT_EQ(queue.Latest(3)[1].Properties, (nlohmann::ordered_json{{"name", "picture_1"}, {"time_spent", 3.5}}))
        << "the queue keeps the event as logged";
}

TEST_F(EventUploaderTest, ABatchRefusedForGoodIsDroppedAndCountedAndLaterEventsStillArrive) {
    for (const int refusal : {400, 401, 403, 404, 422}) {
        SCOPED_TRACE(refusal);
        // Each status gets a queue file of its own, so the waiting and dropped counts start from
        // nothing in every round.
        EventQueue own(EventQueue::FileIn(folder.Path() / std::to_string(refusal)));
        {
            // The indexes below count from the first batch of this round. The lock ends with the
            // block because Script takes the same mutex next.
            std::lock_guard lock(mutex);
            batches.clear();
        }
        Script({{refusal, ""}});
        own.Append("bad_1", nlohmann::ordered_json::object());
        own.Append("bad_2", nlohmann::ordered_json::object());
        own.Append("good_1", nlohmann::ordered_json::object());
        own.Append("good_2", nlohmann::ordered_json::object());
        own.Append("good_3", nlohmann::ordered_json::object());
        EventUploader uploader(own, Fast());
        // Waits for both conditions, since the last delivery and the settled drop report need not
        // become visible at the same moment.
        ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 3 && own.UnreportedDrops().Count == 0; }));
        EXPECT_EQ(uploader.Refused(), 2);
        EXPECT_EQ(own.Waiting(), 0u);
        EXPECT_EQ(own.DroppedTotal(), 2);
        std::lock_guard lock(mutex);
        // The three requests are [bad_1 bad_2], refused, then [good_1 good_2] with the drop report
        // added, then [good_3]. The report is not counted as delivered, so Delivered stops at 3.
        ASSERT_EQ(batches.size(), 3u) << "no retry of the refused batch";
        const nlohmann::json& report = batches[1]["batch"].back();
        EXPECT_EQ(report["event"], "events_dropped");
        EXPECT_EQ(report["properties"]["count"], 2);
        EXPECT_TRUE(report["timestamp"].is_string());
        EXPECT_EQ(batches[2]["batch"][0]["event"], "good_3");
    }
}

TEST_F(EventUploaderTest, OnlyNetworkErrorsTimeoutsThrottlingAndServerErrorsAreRetried) {
    for (const int transient : {408, 429, 500, 502, 503}) {
        SCOPED_TRACE(transient);
        EventQueue own(EventQueue::FileIn(folder.Path() / std::to_string(transient)));
        // Two failures, then the standing 200: the event must survive two attempts and arrive on
        // the third.
        Script({{transient, ""}, {transient, ""}});
        own.Append("kept", nlohmann::ordered_json::object());
        EventUploader uploader(own, Fast());
        ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 1; }));
        EXPECT_EQ(uploader.Refused(), 0);
        EXPECT_EQ(own.DroppedTotal(), 0);
    }
}

TEST_F(EventUploaderTest, RetryAfterIsHonoured) {
    Script({{503, "1"}, {429, "1"}});
    queue.Append("picture_select", {{"name", "picture_1"}});
    EventUploader::Settings settings = Fast();
    // With a first wait of 10 ms and a longest of 80 ms, gaps of about a second can only come from
    // the Retry-After header.
    settings.FirstRetry = std::chrono::milliseconds(10);
    EventUploader uploader(queue, settings);
    ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 1; }));
    std::lock_guard lock(mutex);
    ASSERT_EQ(arrivals.size(), 3u);
    // Three arrivals, for 503, 429 and 200, leave two gaps to measure. The bound of 950 ms allows
    // a little slack below the second asked for.
    for (std::size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_GE(arrivals[i] - arrivals[i - 1], std::chrono::milliseconds(950)) << "the collector asked for a second";
}

TEST_F(EventUploaderTest, ABatchTooLargeIsSplitAndASingleEventTooLargeIsDropped) {
    Script({{413, ""}, {413, ""}});
    for (const char* name : {"a", "b", "c", "d"}) queue.Append(name, nlohmann::ordered_json::object());
    EventUploader::Settings settings = Fast();
    settings.BatchSize = 4;
    EventUploader uploader(queue, settings);
    // [a b c d] 413 -> [a b] 413 -> [a] ok, [b] ok, [c d] ok
    ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 4; }));
    // Names also lists the refused attempts: four events, then two, one, one and two, which makes
    // ten names for four delivered events.
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c", "d", "a", "b", "a", "b", "c", "d"}));
    EXPECT_EQ(uploader.Refused(), 0);

    // Sent together, [huge after] gets 413, then [huge] alone gets 413 and is dropped, then
    // [after] is accepted. Delivered goes from 4 to 5 and Refused from 0 to 1.
    Script({{413, ""}, {413, ""}});
    queue.Append("huge", nlohmann::ordered_json::object());
    queue.Append("after", nlohmann::ordered_json::object());
    uploader.Wake();
    ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 5 && uploader.Refused() == 1; }))
        << "split down to the one event, which is dropped";
}

TEST_F(EventUploaderTest, LargeBatchesAreCompressedAndSmallOnesAreNot) {
    queue.Append("small", nlohmann::ordered_json::object());
    EventUploader::Settings settings = Fast();
    // One event a batch, so that the encodings line up with the events: the small body stays under
    // the limit of 2000, and the 5000 characters of the second go over it.
    settings.BatchSize = 1;
    settings.CompressAbove = 2000;
    EventUploader uploader(queue, settings);
    ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 1; }));
    queue.Append("large", {{"name", std::string(5000, 'x')}});
    uploader.Wake();
    ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 2; }));
    std::lock_guard lock(mutex);
    // The empty string means that the request had no Content-Encoding header.
    EXPECT_EQ(encodings, (std::vector<std::string>{"", "gzip"}));
    EXPECT_EQ(batches[1]["batch"][0]["properties"]["name"], std::string(5000, 'x')) << "decompressed intact";
}

TEST_F(EventUploaderTest, RefusedBatchesStayQueuedAndAreRetriedWithTheSameIds) {
    // Uses the standing status and not a script, so the collector goes on refusing however many
    // retries fit in before the test changes it.
    status = 503;
    queue.Append("picture_select", {{"name", "picture_1"}});
    EventUploader uploader(queue, Fast());
    ASSERT_TRUE(WaitUntil([&] { return BatchCount() >= 3; }));
    EXPECT_EQ(queue.Waiting(), 1u);
    EXPECT_EQ(uploader.Delivered(), 0);
    status = 200;
    ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 1; }));
    std::lock_guard lock(mutex);
    // The first attempt is the reference: a retry with a new uuid would look like a different
    // event to the collector.
    for (const nlohmann::json& batch : batches) EXPECT_EQ(batch["batch"][0]["uuid"], batches[0]["batch"][0]["uuid"]);
}

TEST_F(EventUploaderTest, NothingIsSentWhileSwitchedOff) {
    queue.Append("picture_select", {{"name", "picture_1"}});
    EventUploader uploader(queue, Fast());
    uploader.SetEnabled(false);
    uploader.Wake();
    // Well beyond the longest retry wait of 80 ms, so a retry still planned would show up as a
    // batch.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::size_t sentBeforeOff = BatchCount();
    EXPECT_LE(sentBeforeOff, 1u) << "at most a batch that was already under way";
    // Gives the uploader something new to send, so an unchanged batch count shows that the switch
    // holds it back and not an empty queue.
    queue.Append("picture_save", {{"name", "picture_1"}});
    uploader.Wake();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(BatchCount(), sentBeforeOff);
}

TEST_F(EventUploaderTest, AnUploaderMadeOffSendsNothingUntilSwitchedOn) {
    queue.Append("picture_select", {{"name", "picture_1"}});
    EventUploader::Settings settings = Fast();
    settings.StartEnabled = false;
    EventUploader uploader(queue, settings);
    // Waking must not get round the switch, so the event has to stay queued through the whole
    // pause.
    uploader.Wake();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(BatchCount(), 0u) << "not even a first batch as the thread starts";
    uploader.SetEnabled(true);
    EXPECT_TRUE(WaitUntil([&] { return uploader.Delivered() == 1; }));
}

TEST_F(EventUploaderTest, DroppedEventsAreReportedOnceAccepted) {
    // Room for one event, so "new" pushes out "old" before the uploader exists and one drop is
    // already owed at its first batch.
    EventQueue small(EventQueue::FileIn(folder.Path() / "small"), 1);
    small.Append("old", nlohmann::ordered_json::object());
    small.Append("new", nlohmann::ordered_json::object());
    EventUploader uploader(small, Fast());
    ASSERT_TRUE(WaitUntil([&] { return uploader.Delivered() == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return small.UnreportedDrops().Count == 0; }));
    std::lock_guard lock(mutex);
    const nlohmann::json& batch = batches.at(0)["batch"];
    // The report travels in the same batch, behind the real event. Delivered still reaches only 1,
    // because the report itself isn't counted.
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0]["event"], "new");
    EXPECT_EQ(batch[1]["event"], "events_dropped");
    EXPECT_EQ(batch[1]["properties"]["count"], 1);
}

}  // namespace
}  // namespace hueleaf
