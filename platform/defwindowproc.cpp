// DefWindowProcA: what the host relies on from the system's default window procedure.
#include "platform/Desktop.h"

#include <algorithm>

using namespace standin::detail;

namespace {

// The keyboard's way into the menu bar of the window's top-level window; letter 0 selects the
// bar's first entry (Alt tapped alone, F10).
LRESULT keyMenu(HWND window, LPARAM letter)
{
    return SendMessageA(rootOf(window), WM_SYSCOMMAND, SC_KEYMENU, letter);
}

// Alt tapped alone and F10 act when released.
LRESULT sysKeyUp(HWND window, WPARAM vk)
{
    Desktop& d = Desktop::get();
    if (vk == VK_MENU && d.input.altTapMessage()) {
        d.input.clearAltTapMessage();
        return keyMenu(window, 0);
    }
    if (vk == VK_F10 && d.f10Down) {
        d.f10Down = false;
        return keyMenu(window, 0);
    }
    return 0;
}

// Alt+F4 is the window menu's accelerator for Close (WM_SYSCOMMAND, SC_CLOSE), which goes to
// the top-level window; F10 enters the menu bar when released.
LRESULT sysKeyDown(HWND window, WPARAM vk, LPARAM flags)
{
    Desktop& d = Desktop::get();
    d.f10Down = vk == VK_F10 && GetKeyState(VK_SHIFT) >= 0;
    if (vk == VK_F4 && ((flags >> 29) & 1)) return SendMessageA(rootOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
}

LRESULT sysChar(HWND window, WPARAM ch, LPARAM flags)
{
    if (!((flags >> 29) & 1)) {
        beep();  // without Alt there is no menu to enter
        return 0;
    }
    if (ch == ' ') return 0;  // the window menu is not modelled
    return keyMenu(window, (LPARAM)ch);
}

LRESULT sysCommand(HWND window, WPARAM command, LPARAM lParam)
{
    Desktop& d = Desktop::get();
    switch (command & 0xFFF0) {
    case SC_KEYMENU: {
        HWND root = rootOf(window);
        Window* r = d.window(root);
        if (!r || r->foreign || !d.menu(r->menu) || d.menuLoop.active()) return 0;
        d.menuLoop.enter(root, r->menu, (int)(lParam & 0xFF));
        return 0;
    }
    case SC_CLOSE: return SendMessageA(window, WM_CLOSE, 0, 0);
    default: return 0;
    }
}

// An activated top-level window takes the focus unless it is already inside it.
void takeFocusOnActivation(HWND window, const Window* w)
{
    Desktop& d = Desktop::get();
    if (w->isChild() || w->foreign) return;
    if (!d.focus || (d.focus != window && !IsChild(window, d.focus))) SetFocus(window);
}

// A child's parent decides first; a window that nobody else answers for is activated.
LRESULT mouseActivate(const Window* w, WPARAM topLevel, LPARAM hitAndMessage)
{
    if (w->isChild()) {
        LRESULT parent = SendMessageA(w->parent, WM_MOUSEACTIVATE, topLevel, hitAndMessage);
        if (parent) return parent;
    }
    return MA_ACTIVATE;
}

}  // namespace

extern "C" LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Desktop& d = Desktop::get();
    Window* w = d.window(window);
    if (!w) return 0;
    switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_CLOSE:
        if (!w->foreign) DestroyWindow(window);
        return 0;
    case WM_SETREDRAW: w->redraw = wParam != 0; return 0;
    case WM_GETTEXTLENGTH: return (LRESULT)w->title.size();
    case WM_GETTEXT: return copyTruncated(w->title, (char*)lParam, (int)std::min<WPARAM>(wParam, INT32_MAX));
    case WM_SETTEXT: w->title = lParam ? (const char*)lParam : ""; return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) takeFocusOnActivation(window, w);
        return 0;
    case WM_MOUSEACTIVATE: return mouseActivate(w, wParam, lParam);
    case WM_HELP: return w->isChild() ? SendMessageA(w->parent, WM_HELP, wParam, lParam) : 0;
    case WM_KEYDOWN: d.f10Down = false; return 0;
    case WM_SYSKEYDOWN: return sysKeyDown(window, wParam, lParam);
    case WM_SYSKEYUP: return sysKeyUp(window, wParam);
    case WM_SYSCHAR: return sysChar(window, wParam, lParam);
    case WM_SYSCOMMAND: return sysCommand(window, wParam, lParam);
    case WM_MENUCHAR: return MAKELONG(0, MNC_IGNORE);
    default: return 0;
    }
}
