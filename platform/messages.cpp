// Sending, posting, retrieving, translating and dispatching messages; timers; the wake-up
// descriptor and the wait hook.
#include "platform/Desktop.h"
#include "platform/UsLayout.h"

#include <poll.h>

namespace standin {
namespace detail {

void updateWake()
{
    Desktop& d = Desktop::get();
    if (!d.queue.empty() || d.queue.quitPending() || !d.input.empty() || d.help.pending)
        d.wake.raise();
    else
        d.wake.lower();
}

void postInternal(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Desktop& d = Desktop::get();
    MSG m{};
    m.hwnd = window;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = (DWORD)nowMs();
    m.pt = d.cursor;
    d.queue.post(m);
    d.wake.raise();
}

void deliverPendingHelp()
{
    Desktop& d = Desktop::get();
    if (!d.help.pending) return;
    d.help.pending = false;
    HWND target = d.help.target;
    if (!d.window(target)) return;
    HELPINFO hi{};
    hi.cbSize = sizeof(HELPINFO);
    hi.iContextType = HELPINFO_WINDOW;
    hi.hItemHandle = target;
    hi.iCtrlId = (int)GetWindowLongPtrA(target, GWLP_ID);
    hi.MousePos = d.cursor;
    callProc(target, WM_HELP, 0, (LPARAM)&hi);
}

namespace {
bool admitsInput(HWND filter, UINT filterMin, UINT filterMax)
{
    if (filter) return false;
    if (filterMin == 0 && filterMax == 0) return true;
    auto overlaps = [&](UINT lo, UINT hi) { return filterMin <= hi && filterMax >= lo; };
    return overlaps(WM_KEYFIRST, WM_KEYLAST) || overlaps(WM_MOUSEFIRST, WM_MOUSELAST);
}
}  // namespace

bool retrieve(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    Desktop& d = Desktop::get();
    bool found = false;
    for (;;) {
        const bool input = admitsInput(filter, filterMin, filterMax);
        // A converted input message is the one being retrieved: what its hooks posted comes after.
        if (input && d.input.hasReady()) {
            d.input.takeReady(msg, remove);
            found = true;
            break;
        }
        deliverPendingHelp();
        if (d.queue.take(msg, filter, filterMin, filterMax, remove)) {
            found = true;
            break;
        }
        if (d.queue.takeQuit(msg, remove)) {
            found = true;
            break;
        }
        if (input && !d.input.empty()) {
            d.input.convertOne();
            continue;
        }
        if (d.queue.takeTimer(msg, filter, filterMin, filterMax, remove, nowMs())) {
            found = true;
            break;
        }
        break;
    }
    updateWake();
    return found;
}

}  // namespace detail

int wake_fd() { return detail::Desktop::get().wake.fd(); }

int next_timeout_ms() { return detail::Desktop::get().queue.nextTimeoutMs(detail::nowMs()); }

void set_wait_hook(WaitHook hook) { detail::Desktop::get().waitHook = hook; }

bool has_pending()
{
    detail::Desktop& d = detail::Desktop::get();
    return !d.queue.empty() || d.queue.quitPending() || !d.input.empty() || d.help.pending ||
           d.queue.timerDue(detail::nowMs());
}

}  // namespace standin

using namespace standin::detail;

namespace {
void waitForWork()
{
    Desktop& d = Desktop::get();
    int timeout = d.queue.nextTimeoutMs(nowMs());
    if (d.waitHook) {
        d.waitHook(d.wake.fd(), timeout);
        return;
    }
    pollfd p{d.wake.fd(), POLLIN, 0};
    poll(&p, 1, timeout);
}
}  // namespace

extern "C" {

LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Desktop& d = Desktop::get();
    if (!d.windowOrFail(window)) return 0;
    return callProc(window, message, wParam, lParam);
}

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Desktop& d = Desktop::get();
    if (window) {
        Window* w = d.windowOrFail(window);
        if (!w) return FALSE;
        if (w->foreign || w->desktop) return TRUE;  // the other thread's queue: nothing here sees it
    }
    postInternal(window, message, wParam, lParam);
    return TRUE;
}

void WINAPI PostQuitMessage(int exitCode)
{
    Desktop& d = Desktop::get();
    d.queue.postQuit(exitCode);
    d.wake.raise();
}

BOOL WINAPI GetMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax)
{
    if (!msg) {
        fail(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (window && !IsWindow(window)) {
        fail(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    while (!retrieve(msg, window, filterMin, filterMax, true)) waitForWork();
    return msg->message != WM_QUIT;
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    if (!msg) {
        fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return retrieve(msg, window, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0);
}

BOOL WINAPI TranslateMessage(const MSG* msg)
{
    if (!msg) return FALSE;
    UINT m = msg->message;
    if (m != WM_KEYDOWN && m != WM_KEYUP && m != WM_SYSKEYDOWN && m != WM_SYSKEYUP) return FALSE;
    if (m == WM_KEYUP || m == WM_SYSKEYUP) return TRUE;
    UINT vk = (UINT)msg->wParam;
    int ch = -1;
    if (vk == VK_PACKET) {
        UINT code = (UINT)((msg->lParam >> 16) & 0xFFFF);
        ch = code < 0x100 ? (int)code : '?';
        postInternal(msg->hwnd, WM_CHAR, (WPARAM)ch, msg->lParam);
        return TRUE;
    }
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    bool alt = GetKeyState(VK_MENU) < 0;
    bool caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
    // Keypad digits typed with Alt held compose a character at Alt's release (input layer).
    if (alt && vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return TRUE;
    if (alt && ctrl) return TRUE;  // the US layout has no AltGr characters
    ch = UsLayout::charOf(vk, shift, ctrl, caps);
    if (ch < 0) return TRUE;
    bool sys = m == WM_SYSKEYDOWN && alt;
    if (m == WM_SYSKEYDOWN && !alt) return TRUE;  // F10 gives no character
    postInternal(msg->hwnd, sys ? WM_SYSCHAR : WM_CHAR, (WPARAM)ch, msg->lParam);
    return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* msg)
{
    Desktop& d = Desktop::get();
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = (void (*)(HWND, UINT, UINT_PTR, DWORD))msg->lParam;
        proc(msg->hwnd, WM_TIMER, msg->wParam, (DWORD)nowMs());
        return 0;
    }
    if (!msg->hwnd) return 0;
    if (!d.windowOrFail(msg->hwnd)) return 0;
    return callProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT elapse, void* timerProc)
{
    Desktop& d = Desktop::get();
    if (window) {
        Window* w = d.windowOrFail(window);
        if (!w) return 0;
        if (w->foreign) {
            fail(ERROR_ACCESS_DENIED);
            return 0;
        }
    }
    return d.queue.setTimer(window, id, elapse, timerProc, nowMs());
}

BOOL WINAPI KillTimer(HWND window, UINT_PTR id)
{
    Desktop& d = Desktop::get();
    if (!d.queue.killTimer(window, id)) {
        fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

}  // extern "C"
