/*
 * Exercises the main queue, the worker queue and the repeating timer with real threads and real
 * time. Main-queue work runs only when the test's main thread pumps Qt events or drains the queue,
 * so those tests do one or both before they check results. Worker and timer callbacks run on other
 * threads and report through atomics. Waits for a condition are bounded at five seconds, so a lost
 * wake-up fails a check and does not hang the run.
 */
#include "platform/dispatch/GlobalQueue.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/dispatch/RepeatingTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace tessarune {
namespace {

TEST(MainQueue, WorkFromManyThreadsRunsOnTheMainThreadInOrderPerThread)
{
    constexpr int kThreads = 4;
    constexpr int kItems = 500;
    // Plain vectors and a plain bool need no lock because only queued work touches them until the
    // final checks, and that work belongs on the main thread.
    std::vector<std::vector<int>> seen(kThreads);
    const auto mainThread = std::this_thread::get_id();
    bool allOnMain = true;

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kItems; ++i)
                MainQueue::shared().post([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    seen[std::size_t(t)].push_back(i);
                });
        });
    // Joining first means all 2000 items are posted before the main thread runs one. It also
    // requires that post() never waits for the main thread, or this would deadlock.
    for (auto &p : posters)
        p.join();

    QCoreApplication::processEvents();
    MainQueue::shared().drain();
    EXPECT_TRUE(allOnMain);
    for (const auto &items : seen) {
        ASSERT_EQ(items.size(), std::size_t(kItems));
        for (int i = 0; i < kItems; ++i)
            EXPECT_EQ(items[std::size_t(i)], i);
    }
}

TEST(MainQueue, WorkFromAThreadThatKeepsRunningArrivesThroughTheEventLoop)
{
    std::atomic<bool> stop{false};
    int ran = 0;
    std::thread poster([&] {
        while (!stop.load()) {
            MainQueue::shared().post([&] { ++ran; });
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    QElapsedTimer clock;
    clock.start();
    while (ran < 20 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The order matters: no more posts can arrive after the join, and the drain then runs
    // leftovers while `ran`, which they hold by reference, still exists.
    stop = true;
    poster.join();
    MainQueue::shared().drain();
    EXPECT_GE(ran, 20);
}

TEST(MainQueue, PostAfterWaitsForItsDelay)
{
    bool ran = false;
    QElapsedTimer clock;
    clock.start();
    MainQueue::shared().postAfter(std::chrono::milliseconds(50), [&] { ran = true; });
    while (!ran && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(ran);
    // The bound lies 5 ms below the delay, so a timer that fires slightly early still passes.
    EXPECT_GE(clock.elapsed(), 45);
}

TEST(GlobalQueue, RunsEverythingPostedOffTheCallingThread)
{
    GlobalQueue queue(3);
    std::atomic<int> count{0};
    std::atomic<bool> onCaller{false};
    const auto caller = std::this_thread::get_id();
    for (int i = 0; i < 1000; ++i)
        queue.post([&] {
            if (std::this_thread::get_id() == caller)
                onCaller = true;
            ++count;
        });
    // Must come before the checks and before the locals go away, since the queued work refers to
    // them.
    queue.waitIdle();
    EXPECT_EQ(count.load(), 1000);
    EXPECT_FALSE(onCaller.load());
}

TEST(RepeatingTimer, SleepsWhilePausedTicksAtOnceWhenResumedAndStopsWhilePaused)
{
    const auto waitFor = [](const std::function<bool()> &done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 5000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Asks once more after the loop, so a condition that came true right at the deadline still
        // counts.
        return done();
    };
    using namespace std::chrono_literals;

    // Declared before its timer and so destroyed after it; the callback never outlives the counter
    // it refers to.
    std::atomic<int> fast{0};
    RepeatingTimer often(5ms, [&] { ++fast; });
    ASSERT_TRUE(waitFor([&] { return fast.load() >= 3; }));
    often.setPaused(true);
    std::this_thread::sleep_for(20ms); // a tick already under way may still finish
    const int paused = fast.load();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(fast.load(), paused) << "no tick while paused";

    std::atomic<int> slow{0};
    // With an hour between ticks, a second tick within the five-second wait can only come from
    // resuming.
    RepeatingTimer seldom(std::chrono::hours(1), [&] { ++slow; });
    ASSERT_TRUE(waitFor([&] { return slow.load() == 1; })) << "the first tick at once";
    seldom.setPaused(true);
    std::this_thread::sleep_for(20ms);
    seldom.setPaused(false);
    EXPECT_TRUE(waitFor([&] { return slow.load() == 2; })) << "resumed, it ticks without waiting out its hour";
    // Both are destroyed here, `often` while still paused.
}

} // namespace
} // namespace tessarune

int main(int argc, char **argv)
{
    // Created before any test runs, on the thread that runs them, because the event processing in
    // the tests needs an application object.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
