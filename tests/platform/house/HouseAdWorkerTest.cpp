/*
 * Tests a worker that runs posted jobs on its own thread at a given time. With the virtual clock,
 * jobs run only inside AdvanceTo, which returns after the due ones have finished; that is why
 * results can be checked straight after it. With the real clock, jobs run as time passes and
 * WaitIdle waits for them.
 */
#include "platform/house/HouseAdWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace hueleaf {
namespace {

TEST(HouseAdWorkerTest, VirtualJobsRunOnTheWorkerInDueOrderOnlyWhenTheirTimeIsReached) {
    HouseAdWorker worker(HouseAdWorker::Clock::Virtual);
    std::mutex mutex;
    std::vector<int> ran;
    std::thread::id ranOn;
    const auto job = [&](int id) {
        return [&, id] {
            std::lock_guard lock(mutex);
            ran.push_back(id);
            ranOn = std::this_thread::get_id();
        };
    };
    // Posted out of order on purpose: the due time decides first, then the order of posting.
    worker.Post(2.0, job(2));
    worker.Post(1.0, job(1));
    worker.Post(1.0, job(11));  // same time: after the one posted first

    worker.AdvanceTo(0.5);
    EXPECT_TRUE(ran.empty());
    worker.AdvanceTo(1.0);
    EXPECT_EQ(ran, (std::vector<int>{1, 11}));
    worker.AdvanceTo(5.0);
    EXPECT_EQ(ran, (std::vector<int>{1, 11, 2}));
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST(HouseAdWorkerTest, AVirtualJobPostedBetweenAdvancesWaitsForTheNextEvenWhenAlreadyDue) {
    HouseAdWorker worker(HouseAdWorker::Clock::Virtual);
    worker.AdvanceTo(3.0);
    std::atomic<bool> ran = false;
    worker.Post(worker.Now(), [&] { ran = true; });
    // Gives the worker thread time to pick the job up too early, if it were going to.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(ran) << "ran outside AdvanceTo: headless runs would depend on thread timing";
    // The clock does not move here, yet the call still releases jobs due at 3.0.
    worker.AdvanceTo(3.0);
    EXPECT_TRUE(ran);
}

TEST(HouseAdWorkerTest, AJobPostedByAJobAndDueAlreadyRunsInTheSameAdvance) {
    HouseAdWorker worker(HouseAdWorker::Clock::Virtual);
    std::atomic<int> count = 0;
    worker.Post(1.0, [&] {
        ++count;
        // Due at the time already reached, so AdvanceTo has to look at the queue again after each
        // job.
        worker.Post(1.0, [&] { ++count; });
    });
    worker.AdvanceTo(1.0);
    EXPECT_EQ(count, 2);
}

TEST(HouseAdWorkerTest, RealJobsWaitForTheirLatency) {
    HouseAdWorker worker(HouseAdWorker::Clock::Real);
    const double posted = worker.Now();
    std::atomic<double> ranAt = -1.0;
    worker.Post(posted + 0.05, [&] { ranAt = worker.Now(); });
    // Must also wait for a job that is not due yet, or ranAt would still be -1.
    worker.WaitIdle();
    EXPECT_GE(ranAt.load(), posted + 0.05);
}

}  // namespace
}  // namespace hueleaf
