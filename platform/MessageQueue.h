// The thread's posted messages, quit flag and timers.
#pragma once

#include "platform/win32.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace standin {
namespace detail {

// Each take function reads one source. With remove false that source stays as it was, so the next
// call can return the same message.
class MessageQueue {
public:
    void post(const MSG& msg) { m_posted.push_back(msg); }
    // Covers posted messages only, not a pending quit or a due timer.
    bool empty() const { return m_posted.empty(); }
    // The first posted message that passes the filter; removed when remove is true.
    bool take(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove);
    void removeFor(HWND window);

    // A second call before the quit is taken replaces the first code.
    void postQuit(int code) { m_quit = true; m_quitCode = code; }
    bool quitPending() const { return m_quit; }
    bool takeQuit(MSG* out, bool remove);

    UINT_PTR setTimer(HWND window, UINT_PTR id, UINT elapse, void* proc, uint64_t now);
    bool killTimer(HWND window, UINT_PTR id);
    void killTimersOf(HWND window);
    bool takeTimer(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove, uint64_t now);
    bool timerDue(uint64_t now) const;
    // -1 means no timer is set, 0 that one is already due.
    int nextTimeoutMs(uint64_t now) const;
    size_t timerCount() const { return m_timers.size(); }

    void clear();

    static bool passes(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax);

private:
    // Identified by window and id together; window is null for a thread timer.
    struct Timer {
        HWND window;
        UINT_PTR id;
        UINT elapse;
        // Only passed on as the lParam of WM_TIMER, not called by the queue.
        void* proc;
        uint64_t due;
    };
    std::deque<MSG> m_posted;
    bool m_quit = false;
    int m_quitCode = 0;
    std::vector<Timer> m_timers;
    // Starts at 1 because id 0 asks setTimer for a new timer.
    UINT_PTR m_nextThreadTimer = 1;
};

}  // namespace detail
}  // namespace standin
