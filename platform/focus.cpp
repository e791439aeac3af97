// Focus, activation and the foreground window.
#include "platform/Desktop.h"

#include <algorithm>

namespace standin {
namespace detail {

namespace {

// Keeps the focus, active and foreground handles in the Desktop consistent while window procedures
// are told of each change. SetFocus activates the window's top-level window first and then moves
// the focus; SetForegroundWindow only activates. State is stored before a window procedure is
// called, and because that procedure may move the focus or destroy windows, handles are looked up
// again after the call.
void setFocusTo(HWND window)
{
    Desktop& d = Desktop::get();
    HWND old = d.focus;
    if (old == window) return;
    d.focus = window;
    if (old && d.window(old)) callProc(old, WM_KILLFOCUS, (WPARAM)window, 0);
    if (window && d.focus == window && d.window(window)) callProc(window, WM_SETFOCUS, (WPARAM)old, 0);
}

}  // namespace

void activate(HWND topLevel, WORD how)
{
    Desktop& d = Desktop::get();
    Window* w = d.window(topLevel);
    if (!w) return;
    bringToTop(topLevel);
    HWND oldForeground = d.foreground;
    HWND oldActive = d.active;
    // The window is still raised above, but one that already has the activation gets no second
    // WM_ACTIVATE. A foreign window counts as done once it is in the foreground, since it does not
    // become this thread's active window.
    if (oldForeground == topLevel && (w->foreign || oldActive == topLevel)) return;
    d.foreground = topLevel;
    if (w->foreign) {
        // The input goes to the other thread: this thread has no active window and no focus.
        d.active = nullptr;
        if (d.focus) setFocusTo(nullptr);
        if (oldActive && d.window(oldActive)) callProc(oldActive, WM_ACTIVATE, WA_INACTIVE, (LPARAM)topLevel);
        return;
    }
    d.active = topLevel;
    if (oldActive && oldActive != topLevel && d.window(oldActive))
        callProc(oldActive, WM_ACTIVATE, WA_INACTIVE, (LPARAM)topLevel);
    // The deactivated window's procedure may have activated another window or destroyed this one.
    if (d.active == topLevel && d.window(topLevel))
        callProc(topLevel, WM_ACTIVATE, how, (LPARAM)oldActive);
}

void activateNext(HWND except)
{
    Desktop& d = Desktop::get();
    HWND next = nullptr;
    for (HWND h : d.zOrder) {
        Window* w = d.window(h);
        // Also passes over windows owned by the one being left.
        if (h == except || !w || w->foreign || !w->visible() || w->destroying || w->owner == except) continue;
        next = h;
        break;
    }
    HWND old = d.active;
    // The focus is dropped here without a WM_KILLFOCUS, unlike in forgetFocus.
    if (d.focus && (d.focus == except || IsChild(except, d.focus))) d.focus = nullptr;
    d.active = nullptr;
    if (d.foreground == except || (d.foreground && !d.window(d.foreground))) d.foreground = nullptr;
    if (old && old != next && d.window(old) && !d.window(old)->destroying)
        callProc(old, WM_ACTIVATE, WA_INACTIVE, (LPARAM)next);
    // A foreground window that remains, such as a foreign one, keeps its place and nothing is
    // activated. Since d.active is already null, activate sends no second WA_INACTIVE to the old
    // window.
    if (next && !d.foreground) activate(next);
}

void forgetFocus(HWND window)
{
    Desktop& d = Desktop::get();
    if (d.focus && (d.focus == window || IsChild(window, d.focus))) setFocusTo(nullptr);
}

}  // namespace detail
}  // namespace standin

using namespace standin::detail;

extern "C" {

HWND WINAPI SetFocus(HWND window)
{
    Desktop& d = Desktop::get();
    HWND previous = d.focus;
    if (!window) {
        setFocusTo(nullptr);
        return previous;
    }
    Window* w = d.windowOrFail(window);
    if (!w) return nullptr;
    if (w->foreign || w->desktop) {
        fail(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    if (!enabledChain(window)) {
        fail(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    if (d.focus == window) return previous;
    HWND root = rootOf(window);
    // DefWindowProcA answers WM_ACTIVATE by calling SetFocus on the top-level window. That nested
    // call finds active and foreground already set, so it does not activate again.
    if (d.active != root || d.foreground != root) activate(root);
    // Activation ran window procedures, which may have destroyed the window.
    if (!d.window(window)) return nullptr;
    setFocusTo(window);
    return previous;
}

HWND WINAPI GetFocus(void) { return Desktop::get().focus; }

HWND WINAPI GetActiveWindow(void) { return Desktop::get().active; }

BOOL WINAPI SetForegroundWindow(HWND window)
{
    Desktop& d = Desktop::get();
    Window* w = d.windowOrFail(window);
    if (!w || w->desktop) return FALSE;
    activate(rootOf(window));
    return TRUE;
}

HWND WINAPI GetForegroundWindow(void) { return Desktop::get().foreground; }

BOOL WINAPI AttachThreadInput(DWORD attachFrom, DWORD attachTo, BOOL attach)
{
    Desktop& d = Desktop::get();
    bool known = [&](DWORD t) { return t == d.threadId || t == d.foreignThreadId; }(attachFrom) &&
                 (attachTo == d.threadId || attachTo == d.foreignThreadId);
    if (attachFrom == attachTo || !known) {
        fail(attachFrom == attachTo ? ERROR_INVALID_PARAMETER : ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    // Only the partner of this thread is stored, so the order of the two ids does not matter.
    // Attaching twice leaves one entry, which a single detach removes.
    DWORD other = attachFrom == d.threadId ? attachTo : attachFrom;
    auto it = std::find(d.attachedThreads.begin(), d.attachedThreads.end(), other);
    if (attach) {
        if (it == d.attachedThreads.end()) d.attachedThreads.push_back(other);
        return TRUE;
    }
    if (it == d.attachedThreads.end()) {
        fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    d.attachedThreads.erase(it);
    return TRUE;
}

}  // extern "C"
