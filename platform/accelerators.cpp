// Accelerator tables: a shortcut becomes WM_COMMAND with high word 1, after WM_INITMENU and
// WM_INITMENUPOPUP when the command is an item of the window's menu.
#include "platform/Desktop.h"

using namespace standin::detail;

namespace {
// The position of the entry that opens popup, searched in menu and its submenus.
bool parentPosition(HMENU menu, HMENU popup, int* position)
{
    Menu* m = Desktop::get().menu(menu);
    if (!m) return false;
    for (size_t i = 0; i < m->items.size(); ++i) {
        if (m->items[i].subMenu == popup) {
            *position = (int)i;
            return true;
        }
        if (m->items[i].subMenu && parentPosition(m->items[i].subMenu, popup, position)) return true;
    }
    return false;
}
}  // namespace

extern "C" {

HACCEL WINAPI CreateAcceleratorTableA(LPACCEL accels, int count)
{
    if (!accels || count <= 0) {
        fail(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Desktop& d = Desktop::get();
    uintptr_t h = d.newHandle();
    d.accelerators[h] = std::vector<ACCEL>(accels, accels + count);
    return (HACCEL)h;
}

BOOL WINAPI DestroyAcceleratorTable(HACCEL table)
{
    if (!Desktop::get().accelerators.erase((uintptr_t)table)) {
        fail(ERROR_INVALID_ACCEL_HANDLE);
        return FALSE;
    }
    return TRUE;
}

int WINAPI TranslateAcceleratorA(HWND window, HACCEL table, LPMSG msg)
{
    Desktop& d = Desktop::get();
    auto t = d.accelerators.find((uintptr_t)table);
    if (t == d.accelerators.end()) {
        fail(ERROR_INVALID_ACCEL_HANDLE);
        return 0;
    }
    if (!msg || !d.windowOrFail(window)) return 0;
    UINT m = msg->message;
    bool keyDown = m == WM_KEYDOWN || m == WM_SYSKEYDOWN;
    bool charMsg = m == WM_CHAR || m == WM_SYSCHAR;
    if (!keyDown && !charMsg) return 0;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    bool alt = GetKeyState(VK_MENU) < 0;
    const ACCEL* match = nullptr;
    for (const ACCEL& a : t->second) {
        if (a.fVirt & FVIRTKEY) {
            if (!keyDown || a.key != (WORD)msg->wParam) continue;
            if (((a.fVirt & FSHIFT) != 0) != shift || ((a.fVirt & FCONTROL) != 0) != ctrl ||
                ((a.fVirt & FALT) != 0) != alt)
                continue;
        } else {
            if (!charMsg || a.key != (WORD)msg->wParam) continue;
            if (((a.fVirt & FALT) != 0) != (m == WM_SYSCHAR)) continue;
        }
        match = &a;
        break;
    }
    if (!match) return 0;
    WORD cmd = match->cmd;
    HMENU bar = GetMenu(window);
    HMENU holder = nullptr;
    int position = -1;
    if (bar && findCommand(bar, cmd, &holder, &position)) {
        SendMessageA(window, WM_INITMENU, (WPARAM)bar, 0);
        if (holder != bar && d.window(window)) {
            int popupPos = 0;
            parentPosition(bar, holder, &popupPos);
            SendMessageA(window, WM_INITMENUPOPUP, (WPARAM)holder, MAKELPARAM(popupPos, 0));
        }
        if (!d.window(window)) return 1;
        UINT state = GetMenuState(bar, cmd, MF_BYCOMMAND);
        if (state != (UINT)-1 && (state & (MF_GRAYED | MF_DISABLED))) return 1;
    }
    if (!d.window(window) || !IsWindowEnabled(window)) return 1;
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(cmd, 1), 0);
    return 1;
}

}  // extern "C"
