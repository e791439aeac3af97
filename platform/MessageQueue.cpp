/*
 * Keeps a thread's posted messages, its quit flag and its timers as three separate sources, each
 * with its own take function, so the caller decides which goes first. WM_TIMER and WM_QUIT are
 * never stored in m_posted; they are built when asked for. The caller passes the time in as now,
 * and one clock must serve setTimer, takeTimer and the timeout queries.
 */
#include "platform/MessageQueue.h"

#include <algorithm>

namespace standin {
namespace detail {

bool MessageQueue::passes(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax)
{
    // A null filter accepts messages for windows and for the thread alike.
    if (filter && filter != (HWND)(intptr_t)-1 && msg.hwnd != filter) return false;
    if (filter == (HWND)(intptr_t)-1 && msg.hwnd) return false;  // -1: thread messages only
    // 0 and 0 mean no range. Otherwise both ends are included, so a minimum above the maximum lets
    // nothing through.
    if (filterMin == 0 && filterMax == 0) return true;
    return msg.message >= filterMin && msg.message <= filterMax;
}

bool MessageQueue::take(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    for (auto it = m_posted.begin(); it != m_posted.end(); ++it) {
        if (!passes(*it, filter, filterMin, filterMax)) continue;
        *out = *it;
        // erase invalidates the iterator, so the function has to return without advancing the
        // loop.
        if (remove) m_posted.erase(it);
        return true;
    }
    return false;
}

void MessageQueue::removeFor(HWND window)
{
    m_posted.erase(std::remove_if(m_posted.begin(), m_posted.end(),
                                  [window](const MSG& m) { return m.hwnd == window; }),
                   m_posted.end());
}

bool MessageQueue::takeQuit(MSG* out, bool remove)
{
    // No filter is applied here, and on false *out is left untouched.
    if (!m_quit) return false;
    *out = MSG{};
    out->message = WM_QUIT;
    out->wParam = (WPARAM)m_quitCode;
    if (remove) m_quit = false;
    return true;
}

UINT_PTR MessageQueue::setTimer(HWND window, UINT_PTR id, UINT elapse, void* proc, uint64_t now)
{
    if (elapse < USER_TIMER_MINIMUM) elapse = USER_TIMER_MINIMUM;
    if (!window) {
        // Thread timers get a new identifier unless an existing one is given again.
        bool existing = false;
        for (auto& t : m_timers)
            if (!t.window && t.id == id && id) existing = true;
        // A thread timer's requested id counts only if it is already in use: asking for 7 on a
        // fresh queue gives 1.
        if (!existing) {
            do {
                id = m_nextThreadTimer++;
            } while (std::any_of(m_timers.begin(), m_timers.end(),
                                 [id](const Timer& t) { return !t.window && t.id == id; }));
        }
    }
    // Setting an existing window and id pair again replaces its period and procedure and restarts
    // the countdown, so no pair occurs twice.
    for (auto& t : m_timers) {
        if (t.window == window && t.id == id) {
            t.elapse = elapse;
            t.proc = proc;
            t.due = now + elapse;
            // Window id 0 is reported as 1 so that the result is nonzero; the entry keeps 0, which
            // killTimer compares and WM_TIMER carries.
            return window ? (id ? id : 1) : id;
        }
    }
    m_timers.push_back(Timer{window, id, elapse, proc, now + elapse});
    return window ? (id ? id : 1) : id;
}

bool MessageQueue::killTimer(HWND window, UINT_PTR id)
{
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->window == window && it->id == id) {
            m_timers.erase(it);
            return true;
        }
    }
    return false;
}

void MessageQueue::killTimersOf(HWND window)
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [window](const Timer& t) { return t.window == window; }),
                   m_timers.end());
}

bool MessageQueue::takeTimer(MSG* out, HWND filter, UINT filterMin, UINT filterMax, bool remove,
                             uint64_t now)
{
    // The timer that is most overdue first.
    Timer* best = nullptr;
    for (auto& t : m_timers) {
        if (t.due > now) continue;
        MSG m{};
        m.hwnd = t.window;
        m.message = WM_TIMER;
        if (!passes(m, filter, filterMin, filterMax)) continue;
        // The strict comparison lets the timer set first win when two are due at the same time.
        if (!best || t.due < best->due) best = &t;
    }
    if (!best) return false;
    *out = MSG{};
    out->hwnd = best->window;
    out->message = WM_TIMER;
    out->wParam = best->id;
    out->lParam = (LPARAM)best->proc;
    out->time = (DWORD)now;
    // The next tick counts from now, so missed ticks merge: with a period of 100, due at 1000 and
    // taken at 1350, it is next due at 1450.
    if (remove) best->due = now + best->elapse;
    return true;
}

bool MessageQueue::timerDue(uint64_t now) const
{
    return std::any_of(m_timers.begin(), m_timers.end(), [now](const Timer& t) { return t.due <= now; });
}

int MessageQueue::nextTimeoutMs(uint64_t now) const
{
    if (m_timers.empty()) return -1;
    uint64_t next = UINT64_MAX;
    for (auto& t : m_timers) next = std::min(next, t.due);
    // The cap keeps a distant due time from overflowing int. With now 1000 and the nearest due at
    // 1250 the result is 250.
    return next <= now ? 0 : (int)std::min<uint64_t>(next - now, 0x7FFFFFFF);
}

// m_nextThreadTimer is kept, so ids given out before are not soon reused.
void MessageQueue::clear()
{
    m_posted.clear();
    m_quit = false;
    m_quitCode = 0;
    m_timers.clear();
}

}  // namespace detail
}  // namespace standin
