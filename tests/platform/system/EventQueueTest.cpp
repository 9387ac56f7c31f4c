/*
 * Checks the event queue and the file behind it. Events are appended, read back oldest first
 * through Oldest, and taken off the waiting list by passing their ids to MarkSent, while Latest
 * still shows the sent ones as history. The tests then push the queue to its limits: a full queue,
 * a long sent history, a file it can't read and a folder deleted while in use. Several tests open
 * a second queue on the same file to see what really reached the disk.
 */
#include "platform/system/EventQueue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

using testing::TempFolder;

std::vector<std::string> Names(const std::vector<EventQueue::Event>& events) {
    std::vector<std::string> names;
    for (const EventQueue::Event& event : events) names.push_back(event.Name);
    return names;
}

TEST(EventQueueTest, EventsKeepTheirParametersInOrderAndLeaveOnlyWhenMarkedSent) {
    TempFolder folder;
    const auto file = EventQueue::FileIn(folder.Path());
    std::string installId;
    {
        // The inner scope ends this queue before the file is opened again, so the checks below see
        // stored data and not memory.
        EventQueue queue(file);
        installId = queue.InstallId();
        queue.Append("picture_save", nlohmann::ordered_json{{"name", "picture_3"}, {"time_spent", 65.5}});
        queue.Append("picture_select", {{"name", "picture_4"}});
    }
    EventQueue reopened(file);
    EXPECT_EQ(reopened.InstallId(), installId) << "the install id is kept with the queue";
    EXPECT_EQ(installId.size(), 36u);
    std::vector<EventQueue::Event> waiting = reopened.Oldest(10);
    ASSERT_EQ(Names(waiting), (std::vector<std::string>{"picture_save", "picture_select"}));
    EXPECT_EQ(waiting[0].Properties.dump(), R"({"name":"picture_3","time_spent":65.5})");
    EXPECT_NE(waiting[0].Uuid, waiting[1].Uuid);
    EXPECT_EQ(waiting[0].Timestamp.back(), 'Z');

    // MarkSent takes event ids, not positions. Only the first id is passed, so the second event
    // must go on waiting.
    reopened.MarkSent({waiting[0].Id});
    EXPECT_EQ(Names(reopened.Oldest(10)), (std::vector<std::string>{"picture_select"}));
    EXPECT_EQ(reopened.Waiting(), 1u);
    const std::vector<EventQueue::Event> latest = reopened.Latest(5);
    ASSERT_EQ(Names(latest), (std::vector<std::string>{"picture_save", "picture_select"}));
    EXPECT_TRUE(latest[0].Sent);
    EXPECT_FALSE(latest[1].Sent);
}

TEST(EventQueueTest, AFullQueueDropsTheOldestAndCountsThemUntilReported) {
    TempFolder folder;
    // Room for three: of e0 to e4, the last two appends push out e0 and e1, which gives the count
    // of 2 below.
    EventQueue queue(EventQueue::FileIn(folder.Path()), 3);
    for (int i = 0; i < 5; ++i) queue.Append("e" + std::to_string(i), nlohmann::ordered_json::object());
    EXPECT_EQ(Names(queue.Oldest(10)), (std::vector<std::string>{"e2", "e3", "e4"}));
    EXPECT_EQ(queue.DroppedTotal(), 2);
    const EventQueue::DropReport report = queue.UnreportedDrops();
    EXPECT_EQ(report.Count, 2);
    EXPECT_EQ(queue.UnreportedDrops().Uuid, report.Uuid) << "a retried report keeps its id";
    // The queue is full again, so e5 pushes out e2 after the report of 2 was taken. Confirming 2
    // of the 3 drops must leave 1 owed, under a new report id, while the running total stays at 3.
    queue.Append("e5", nlohmann::ordered_json::object());
    queue.DropsReported(report.Count);
    EXPECT_EQ(queue.UnreportedDrops().Count, 1) << "the drop after the report was taken is still owed";
    EXPECT_NE(queue.UnreportedDrops().Uuid, report.Uuid);
    EXPECT_EQ(queue.DroppedTotal(), 3);
}

TEST(EventQueueTest, UploadedHistoryIsPrunedButWaitingEventsAreNot) {
    TempFolder folder;
    EventQueue queue(EventQueue::FileIn(folder.Path()));
    // Twenty more than the history limit. Once all of these are marked sent, twenty must go, which
    // leaves kSentHistory sent events and the one still waiting.
    for (std::size_t i = 0; i < EventQueue::kSentHistory + 20; ++i) queue.Append("sent", nlohmann::ordered_json::object());
    queue.Append("waiting", nlohmann::ordered_json::object());
    std::vector<std::int64_t> ids;
    // The limit equals the number of "sent" events, and "waiting" was appended last, so its id is
    // not collected.
    for (const EventQueue::Event& event : queue.Oldest(EventQueue::kSentHistory + 20)) ids.push_back(event.Id);
    queue.MarkSent(ids);
    const std::vector<EventQueue::Event> all = queue.Latest(10000);
    EXPECT_EQ(all.size(), EventQueue::kSentHistory + 1);
    EXPECT_EQ(all.back().Name, "waiting");
}

TEST(EventQueueTest, AnUnreadableFileIsMovedAsideAndANewQueueStarts) {
    TempFolder folder;
    const auto file = EventQueue::FileIn(folder.Path());
    // The temporary stream is closed at the end of this statement, so the queue finds the finished
    // file when it opens.
    std::ofstream(file) << std::string(8192, 'x');
    EventQueue queue(file);
    ASSERT_TRUE(queue.IsOpen());
    queue.Append("after", nlohmann::ordered_json::object());
    EXPECT_EQ(queue.Waiting(), 1u);
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().find("unreadable") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 1);
}

// The data folder deleted under a running game, once and then again: each next write makes the
// file anew with everything the queue held, so later events are not written into an unlinked file.
TEST(EventQueueTest, AQueueWhoseFolderIsRemovedIsWrittenAnewWithEveryEvent) {
    TempFolder folder;
    // A subfolder, so that it can be deleted while the TempFolder around it stays.
    const std::filesystem::path data = folder / "data";
    const auto file = EventQueue::FileIn(data);
    std::string installId;
    {
        EventQueue queue(file);
        installId = queue.InstallId();
        queue.Append("first", {{"n", 1}});
        queue.Append("second", {{"n", 2}});
        // Marked before the first removal, so the file made anew has to carry the sent state too:
        // three events wait, but the history shows four.
        queue.MarkSent({queue.Oldest(1).at(0).Id});
        std::filesystem::remove_all(data);
        queue.Append("third", {{"n", 3}});
        ASSERT_TRUE(std::filesystem::exists(file));
        std::filesystem::remove_all(data);
        queue.Append("fourth", {{"n", 4}});
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(queue.Waiting(), 3u);
        EXPECT_EQ(Names(queue.Latest(10)), (std::vector<std::string>{"first", "second", "third", "fourth"}));
    }
    EventQueue reopened(file);
    EXPECT_EQ(reopened.InstallId(), installId);
    EXPECT_EQ(Names(reopened.Oldest(10)), (std::vector<std::string>{"second", "third", "fourth"}));
    EXPECT_EQ(Names(reopened.Latest(10)), (std::vector<std::string>{"first", "second", "third", "fourth"}));
    EXPECT_EQ(reopened.Oldest(10).back().Properties.dump(), R"({"n":4})");
}

}  // namespace
}  // namespace hueleaf
