// DefWindowProcA: what the host relies on from the system's default window procedure.
#include "platform/Desktop.h"

#include <cstring>

using namespace standin::detail;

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
    case WM_GETTEXT: {
        if (!lParam || wParam == 0) return 0;
        size_t n = std::min(w->title.size(), (size_t)wParam - 1);
        std::memcpy((char*)lParam, w->title.data(), n);
        ((char*)lParam)[n] = 0;
        return (LRESULT)n;
    }
    case WM_SETTEXT: w->title = lParam ? (const char*)lParam : ""; return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !w->isChild() && !w->foreign) {
            if (!d.focus || (d.focus != window && !IsChild(window, d.focus))) SetFocus(window);
        }
        return 0;
    case WM_HELP:
        if (w->isChild()) return SendMessageA(w->parent, WM_HELP, wParam, lParam);
        return 0;
    case WM_KEYDOWN:
        d.f10Down = false;
        return 0;
    case WM_SYSKEYDOWN:
        d.f10Down = wParam == VK_F10 && GetKeyState(VK_SHIFT) >= 0;
        return 0;
    case WM_SYSKEYUP:
        if (wParam == VK_MENU && d.input.altTapMessage()) {
            d.input.clearAltTapMessage();
            return SendMessageA(rootOf(window), WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        if (wParam == VK_F10 && d.f10Down) {
            d.f10Down = false;
            return SendMessageA(rootOf(window), WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        return 0;
    case WM_SYSCHAR:
        if ((lParam >> 29) & 1) {
            if (wParam == ' ') return 0;  // the window menu is not modelled
            return SendMessageA(rootOf(window), WM_SYSCOMMAND, SC_KEYMENU, (LPARAM)wParam);
        }
        beep();
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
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
    case WM_MENUCHAR: return MAKELONG(0, MNC_IGNORE);
    default: return 0;
    }
}
