// The object timers' bookkeeping, without the toolkit's timer: keys are full VALUEs, intervals
// stay within what the native timer takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "host/ObjectTimers.h"

namespace {

const int kLongest = ObjectTimers::kLongestInterval;

struct IntervalCase {
    double seconds;
    int milliseconds;
};

// Truncated toward zero; from 0 up to the native timer's longest interval, where a cut to
// 32 bits made the long ones short or negative.
const IntervalCase kIntervals[] = {
    {1.5, 1500},
    {1.9999, 1999},
    {0.001, 1},
    {0.0004, 0},
    {0, 0},
    {-1, 0},
    {-std::numeric_limits<double>::infinity(), 0},
    {2147483.646, 2147483646},
    {2147483.647, kLongest},
    {2147483.648, kLongest},
    {2147484, kLongest},
    {3e6, kLongest},
    {4294967.296, kLongest},
    {4294968, kLongest},
    {1e300, kLongest},
    {std::numeric_limits<double>::infinity(), kLongest},
};

TEST(ObjectTimers, SecondsBecomeAnIntervalTheNativeTimerTakes)
{
    for (const IntervalCase& c : kIntervals)
        EXPECT_EQ(c.milliseconds, ObjectTimers::IntervalOf(c.seconds)) << c.seconds;
}

// Keys that agree in their low 32 bits: cut to a 32-bit long, they would be one key.
const TimerKey kLow = 0x40;
const TimerKey kAbove4GiB = (static_cast<TimerKey>(1) << 32) | 0x40;
const TimerKey kHigh = ~static_cast<TimerKey>(0) << 32 | 0x40;

std::vector<TimerKey> Sorted(std::vector<TimerKey> keys)
{
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<TimerKey> VisitedKeys(const ObjectTimers& timers)
{
    std::vector<TimerKey> visited;
    timers.VisitKeys([&](TimerKey key) { visited.push_back(key); });
    return Sorted(visited);
}

TEST(ObjectTimers, KeysAbove4GiBAreTimersOfTheirOwn)
{
    static_assert(sizeof(TimerKey) == sizeof(void*), "a key holds a whole VALUE");
    ObjectTimers timers;
    timers.Start(kLow, 300);
    timers.Start(kAbove4GiB, 100);
    timers.Start(kHigh, 200);
    EXPECT_EQ(100, timers.Nearest());
    EXPECT_TRUE(timers.Remove(kHigh));
    EXPECT_FALSE(timers.IsPending(kHigh));
    EXPECT_TRUE(timers.IsPending(kLow));
    EXPECT_TRUE(timers.IsPending(kAbove4GiB));
    timers.Age(150);
    EXPECT_EQ(std::vector<TimerKey>{kAbove4GiB}, timers.TakeExpired());
    EXPECT_EQ(150, timers.Nearest());
    EXPECT_EQ(Sorted({kLow, kAbove4GiB}), VisitedKeys(timers));
}

TEST(ObjectTimers, AgingExpiresInTheOrderTimesRanOut)
{
    ObjectTimers timers;
    timers.Start(kHigh, 50);
    timers.Start(kLow, 30);
    timers.Start(kAbove4GiB, 40);
    timers.Start(kHigh, 10);  // replaces, not added to
    timers.Age(0);
    timers.Age(-5);
    EXPECT_EQ(10, timers.Nearest()) << "no time passed";
    timers.Age(30);  // exactly 30 left counts as run out
    EXPECT_EQ((std::vector<TimerKey>{kHigh, kLow}), timers.TakeExpired());
    EXPECT_TRUE(timers.TakeExpired().empty());
    EXPECT_EQ(10, timers.Nearest());
    EXPECT_FALSE(timers.Remove(kLow));
}

// A stop that finds the time run out leaves the key to be fired; a cancel forgets it.
TEST(ObjectTimers, RemoveKeepsAnExpiredKeyCancelForgetsIt)
{
    ObjectTimers timers;
    timers.Start(kLow, 10);
    timers.Start(kAbove4GiB, 10);
    timers.Start(kHigh, 500);
    timers.Age(20);
    EXPECT_FALSE(timers.Remove(kLow));
    timers.Cancel(kAbove4GiB);
    timers.Cancel(kHigh);
    EXPECT_FALSE(timers.HasPending());
    EXPECT_EQ(-1, timers.Nearest());
    EXPECT_EQ(std::vector<TimerKey>{kLow}, VisitedKeys(timers));
    EXPECT_EQ(std::vector<TimerKey>{kLow}, timers.TakeExpired());
}

// Keys being fired still count until their firing has finished, also while an event's own
// timer operation fires others inside it.
TEST(ObjectTimers, KeysCountUntilTheirFiringHasFinished)
{
    ObjectTimers timers;
    timers.Start(kLow, 10);
    timers.Start(kAbove4GiB, 10);
    timers.Start(kHigh, 30);
    timers.Age(10);
    const std::vector<TimerKey> outer = timers.TakeExpired();
    EXPECT_EQ(Sorted({kLow, kAbove4GiB, kHigh}), VisitedKeys(timers));
    timers.Age(20);
    EXPECT_EQ(std::vector<TimerKey>{kHigh}, timers.TakeExpired());
    timers.FinishFiring(1);
    EXPECT_EQ(Sorted(outer), VisitedKeys(timers));
    timers.FinishFiring(outer.size());
    EXPECT_TRUE(VisitedKeys(timers).empty());
}

// The longest interval runs its whole length, and an elapsed time beyond 32 bits is charged
// whole (cut to 32 bits, 5,000,000,000 ms would be 705,032,704).
TEST(ObjectTimers, TheLongestIntervalRunsItsLength)
{
    ObjectTimers timers;
    timers.Start(kLow, kLongest);
    timers.Start(kHigh, kLongest);
    timers.Age(kLongest - 1);
    EXPECT_TRUE(timers.TakeExpired().empty());
    EXPECT_EQ(1, timers.Nearest());
    timers.Age(1);
    EXPECT_EQ(Sorted({kLow, kHigh}), Sorted(timers.TakeExpired()));
    timers.Start(kAbove4GiB, kLongest);
    timers.Age(5000000000LL);
    EXPECT_EQ(std::vector<TimerKey>{kAbove4GiB}, timers.TakeExpired());
}

}  // namespace
