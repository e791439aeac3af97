#include "host/ObjectTimers.h"

#include <math.h>

#include <algorithm>
#include <utility>

int ObjectTimers::IntervalOf(double seconds)
{
    const double milliseconds = trunc(seconds * 1000.0);
    if (!(milliseconds > 0))
        return 0;
    if (milliseconds >= kLongestInterval)
        return kLongestInterval;
    return static_cast<int>(milliseconds);
}

void ObjectTimers::Start(TimerKey key, int milliseconds)
{
    m_pending[key] = std::max(milliseconds, 0);
}

bool ObjectTimers::Remove(TimerKey key)
{
    return m_pending.erase(key) != 0;
}

void ObjectTimers::Cancel(TimerKey key)
{
    m_pending.erase(key);
    m_expired.erase(std::remove(m_expired.begin(), m_expired.end(), key), m_expired.end());
}

bool ObjectTimers::IsPending(TimerKey key) const
{
    return m_pending.find(key) != m_pending.end();
}

// Keys that ran out in the same span are ordered by the time they had left, so the one due
// first fires first whatever order the map keeps.
void ObjectTimers::Age(int64_t elapsed)
{
    if (elapsed <= 0)
        return;
    std::vector<std::pair<int, TimerKey>> runOut;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->second > elapsed) {
            it->second -= static_cast<int>(elapsed);
            ++it;
        } else {
            runOut.emplace_back(it->second, it->first);
            it = m_pending.erase(it);
        }
    }
    std::sort(runOut.begin(), runOut.end());
    for (const auto& entry : runOut)
        m_expired.push_back(entry.second);
}

std::vector<TimerKey> ObjectTimers::TakeExpired()
{
    std::vector<TimerKey> expired;
    expired.swap(m_expired);
    m_firing.insert(m_firing.end(), expired.begin(), expired.end());
    return expired;
}

void ObjectTimers::FinishFiring(size_t count)
{
    m_firing.resize(m_firing.size() - std::min(count, m_firing.size()));
}

int ObjectTimers::Nearest() const
{
    int nearest = -1;
    for (const auto& entry : m_pending) {
        if (nearest < 0 || entry.second < nearest)
            nearest = entry.second;
    }
    return nearest;
}
