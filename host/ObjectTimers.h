// The one-shot timers of the Ruby objects as plain bookkeeping: the whole milliseconds left per
// key, aged by the time that passed on the one native timer they share (the hidden frame's).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <unordered_map>
#include <vector>

// The Ruby VALUE of the object that armed the timer: pointer-wide, so 64 bits on Win64, where
// a long has 32 and objects above 4 GiB are common.
typedef uintptr_t TimerKey;

class ObjectTimers {
public:
    // The longest interval the native timer takes: USER_TIMER_MAXIMUM (0x7FFFFFFF ms, about
    // 24.8 days) for SetTimer, and the largest int for wxTimer::Start.
    static const int kLongestInterval = 0x7FFFFFFF;

    // Seconds as whole milliseconds, truncated toward zero; a negative time is 0 and one beyond
    // the longest interval is that interval. NaN has no number of milliseconds: the caller
    // refuses it first (here it gives 0).
    static int IntervalOf(double seconds);

    // Arms the key, or re-arms it: a pending time is replaced, not added to.
    void Start(TimerKey key, int milliseconds);
    // True when a pending timer was removed; a key whose time has run out stays to be fired.
    bool Remove(TimerKey key);
    // Forgets the key, pending or run out, so that it fires nothing.
    void Cancel(TimerKey key);
    bool IsPending(TimerKey key) const;
    bool HasPending() const { return !m_pending.empty(); }

    // Charges the elapsed milliseconds to every pending key; those whose time has run out move
    // to the expired keys. A clock that stepped backwards (elapsed below 1) ages nothing.
    void Age(int64_t elapsed);
    // The expired keys in the order their times ran out, to be fired; none is left expired.
    // They count as keys until FinishFiring(their number): firings nest, each finishes its own.
    std::vector<TimerKey> TakeExpired();
    void FinishFiring(size_t count);
    // The smallest time left among the pending keys; -1 when none is pending.
    int Nearest() const;

    // Calls visit(key) for every key pending, run out or being fired (the Ruby binding marks
    // their objects).
    template <typename Visit>
    void VisitKeys(Visit visit) const
    {
        for (const auto& entry : m_pending)
            visit(entry.first);
        for (const TimerKey key : m_expired)
            visit(key);
        for (const TimerKey key : m_firing)
            visit(key);
    }

private:
    std::unordered_map<TimerKey, int> m_pending;
    std::vector<TimerKey> m_expired;
    std::vector<TimerKey> m_firing;  // the keys of the running firings, the innermost last
};
