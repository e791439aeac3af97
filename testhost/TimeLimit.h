// The end that --quit-after promises. The host leaves its loop when the time has come by a quit
// it posts to itself, but what runs then may hold it: a toolkit dialog that keeps the quit and
// waits for a person, a message box that waits for the terminal and dispatches nothing, a
// callback that does not return. A thread of its own therefore ends the process at once if the
// loop has not ended a few seconds after the limit, whatever is open.
#pragma once

#include "platform/win32.h"

#include <condition_variable>
#include <mutex>
#include <thread>

class TimeLimit {
public:
    // How long after the limit a held host is ended, and with which status.
    static const DWORD kGraceMs = 5000;
    static const UINT kHeldStatus = 124;

    ~TimeLimit();
    // False when no thread could be started; the loop's own quit still comes then.
    bool Arm(DWORD milliseconds);
    // The loop has ended: the process is no longer ended from outside.
    void Disarm();

private:
    void Watch(DWORD milliseconds);

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_disarmed = false;
};
