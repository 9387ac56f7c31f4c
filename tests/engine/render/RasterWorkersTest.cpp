/*
 * Drives a pool of helper threads through Run, which hands out job indices and must not return
 * before the jobs are finished, since the tests read their results straight after it.
 */
#include "engine/render/RasterWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace hueleaf {
namespace {

TEST(RasterWorkersTest, EveryJobRunsOnceInEveryRound) {
    // The pairs cover no helpers, fewer jobs than helpers and far more jobs than helpers.
    const struct {
        unsigned helpers;
        std::size_t jobs;
    } cases[] = {{0, 7}, {3, 1}, {3, 2}, {3, 50}, {1, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.helpers) + " helpers, " + std::to_string(c.jobs) + " jobs");
        RasterWorkers workers(c.helpers);
        // Several threads may count at once, so the counters are atomic; they start at zero.
        std::vector<std::atomic<int>> runs(c.jobs);
        constexpr int kRounds = 200;
        for (int round = 0; round < kRounds; ++round) workers.Run(c.jobs, [&](std::size_t job) { ++runs[job]; });
        for (std::size_t job = 0; job < c.jobs; ++job) EXPECT_EQ(runs[job].load(), kRounds) << "job " << job;
        workers.Run(0, [&](std::size_t) { ADD_FAILURE() << "no job was asked for"; });
    }
}

TEST(RasterWorkersTest, HelpersRunJobsAtTheSameTimeAsTheCaller) {
    // Each job waits until all three have started, which only three threads at once can do.
    RasterWorkers workers(2);
    std::mutex mutex;
    std::condition_variable started;
    int running = 0;
    bool allAtOnce = true;
    workers.Run(3, [&](std::size_t) {
        std::unique_lock<std::mutex> lock(mutex);
        ++running;
        started.notify_all();
        // Waiting releases the mutex so the other jobs can get in. The count never falls, so the
        // condition stays true once reached, and the time limit turns a missing thread into a
        // failure instead of a hang.
        allAtOnce &= started.wait_for(lock, std::chrono::seconds(10), [&] { return running == 3; });
    });
    EXPECT_TRUE(allAtOnce);
}

}  // namespace
}  // namespace hueleaf
