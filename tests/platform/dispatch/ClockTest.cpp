// The manual clock stands in for the system clock in tests: what falls due fires in time order, timers land on
// its main queue, and the queue runs one item at a time.

#include "platform/dispatch/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tessarune::ManualClock;
using namespace std::chrono_literals;

// The log pairs each callback with the clock time at which it ran, so the expected list checks
// order and timing together. Ticks run inside advance(), while timers and posted work wait for the
// queue to be run.
TEST(ManualClock, FiresTimersPostedWorkAndTicksInTimeOrder)
{
    ManualClock clock(10.0);
    std::vector<std::string> log;
    // Times become whole milliseconds by truncation. The steps used here are quarters of a second,
    // exact in binary, so 10.25 gives 10250 and never 10249.
    auto note = [&](std::string what) { log.push_back(what + "@" + std::to_string(int(clock.now() * 1000))); };

    const auto ticker = clock.startRepeating(250ms, [&] { note("tick"); });
    clock.singleShot(2s, [&] { note("timer"); });
    clock.postAfter(500ms, [&] { note("later"); });
    clock.post([&] { note("now"); });
    EXPECT_EQ(log, (std::vector<std::string>{"tick@10000"})) << "a repeating tick starts at once";

    ASSERT_TRUE(clock.runMainQueueItem());
    EXPECT_FALSE(clock.runMainQueueItem()) << "nothing else is due yet";

    // Ticks at 10.25 and 10.5 run during this call, but the work due at 10.5 is only queued. The
    // queue must run before the next advance, or "later" would be stamped 12000.
    clock.advance(0.5);
    EXPECT_EQ(clock.pendingMainQueue(), 1u) << "the posted-later work waits on the main queue";
    clock.runMainQueue();
    clock.advance(1.5);
    clock.runMainQueue();
    EXPECT_EQ(log, (std::vector<std::string>{"tick@10000", "now@10000", "tick@10250", "tick@10500", "later@10500",
                                             "tick@10750", "tick@11000", "tick@11250", "tick@11500", "tick@11750",
                                             "tick@12000", "timer@12000"}));
}

TEST(ManualClock, CancelledTimersAndStoppedTickersDoNothing)
{
    ManualClock clock;
    int fired = 0;
    int ticks = 0;
    auto timer = clock.singleShot(1s, [&] { ++fired; });
    auto pending = clock.singleShot(3s, [&] { ++fired; });
    {
        // The ticker lives as long as this handle: it ticks at 0 and at 1 s, then leaving the
        // scope ends it.
        const auto ticker = clock.startRepeating(1s, [&] { ++ticks; });
        clock.advance(1.0);
    }
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(clock.pendingMainQueue(), 1u);
    timer.cancel(); // already on the main queue: cancelling still keeps it from running
    clock.advance(1.0);
    pending.cancel();
    clock.advance(5.0);
    // The result is 1 although nothing fires: the cancelled 1 s timer still occupies its queue
    // item.
    EXPECT_EQ(clock.runMainQueue(), 1) << "the cancelled 3 s timer never reached the queue";
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(ticks, 2) << "one at start, one at 1 s, none after the ticker went";
    EXPECT_DOUBLE_EQ(clock.now(), 7.0);
}

TEST(ManualClock, APausedTickerKeepsItsCadenceButDoesNotTick)
{
    ManualClock clock;
    std::vector<int> at;
    const auto ticker = clock.startRepeating(1s, [&] { at.push_back(int(clock.now())); });
    ticker->setPaused(true);
    clock.advance(2.5);
    ticker->setPaused(false);
    // Moves from 2.5 s to 3.5 s across the 3 s beat. A tick fired by resuming itself would have
    // recorded 2.
    clock.advance(1.0);
    EXPECT_EQ(at, (std::vector<int>{0, 3})) << "none at 1 s and 2 s; back on its beat at 3 s";
    EXPECT_EQ(clock.ticksRun(), 2u);
}
