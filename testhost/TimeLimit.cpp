#include "testhost/TimeLimit.h"

#include <chrono>
#include <cstdio>
#include <system_error>

TimeLimit::~TimeLimit()
{
    Disarm();
}

bool TimeLimit::Arm(DWORD milliseconds)
{
    try {
        m_thread = std::thread([this, milliseconds] { Watch(milliseconds); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void TimeLimit::Disarm()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_disarmed = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

// Ends the process without Ruby's clean-up or the library's detach, which would run on this
// thread while the loop that holds the host is stopped in the middle of its work.
void TimeLimit::Watch(DWORD milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto wait = std::chrono::milliseconds(static_cast<long long>(milliseconds) + kGraceMs);
    if (m_wake.wait_for(lock, wait, [this] { return m_disarmed; }))
        return;
    std::fprintf(stderr, "testhost: --quit-after: the loop had not ended %u s after the time limit "
                         "(a modal loop or a callback holds it); ending at once\n", static_cast<unsigned>(kGraceMs / 1000));
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), kHeldStatus);
}
