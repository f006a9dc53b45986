// Work on background threads: done in its order, an item asked for is done at once on the asking thread (or
// waited for), a preferred one goes next, and a stop leaves what was not begun undone.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/art/background_jobs.hpp"

namespace {

TEST(BackgroundJobs, AnItemAskedForIsDoneAtOnceAndAPreferredOneGoesNext) {
    std::atomic<bool> letGo{false};
    std::mutex lock;
    std::vector<std::size_t> done;
    std::vector<std::thread::id> by(6);
    art::BackgroundJobs jobs(
        6,
        [&](std::size_t i) {
            while (i == 0 && !letGo)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::lock_guard g(lock);
            done.push_back(i);
            by[i] = std::this_thread::get_id();
        },
        {0, 1, 2, 3, 4, 5}, 1);
    // The one thread is held up by item 0.
    jobs.need(4);
    EXPECT_TRUE(jobs.isDone(4));
    EXPECT_EQ(by[4], std::this_thread::get_id()) << "done on the asking thread";
    jobs.prefer(3);
    letGo = true;
    jobs.need(0); // begun by the thread: waited for
    EXPECT_TRUE(jobs.waitAll());
    EXPECT_EQ(done, (std::vector<std::size_t>{4, 0, 3, 1, 2, 5}));
}

TEST(BackgroundJobs, AStopLeavesWhatWasNotBegunUndone) {
    std::atomic<bool> letGo{false};
    std::atomic<int> count{0};
    art::BackgroundJobs jobs(
        50,
        [&](std::size_t) {
            while (!letGo)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++count;
        },
        {}, 2);
    std::thread stopper([&] { jobs.stop(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    letGo = true;
    stopper.join();
    EXPECT_FALSE(jobs.waitAll());
    EXPECT_LE(count, 2) << "the items the two threads had begun, and no more";
}

} // namespace
