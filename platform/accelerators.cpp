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

// The first entry of the table that a key or character message matches with the modifiers held.
const ACCEL* findAccelerator(const std::vector<ACCEL>& table, const MSG& msg)
{
    const UINT m = msg.message;
    const bool keyDown = m == WM_KEYDOWN || m == WM_SYSKEYDOWN;
    const bool charMsg = m == WM_CHAR || m == WM_SYSCHAR;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    for (const ACCEL& a : table) {
        if (a.key != (WORD)msg.wParam) continue;
        if (a.fVirt & FVIRTKEY) {
            if (keyDown && ((a.fVirt & FSHIFT) != 0) == shift && ((a.fVirt & FCONTROL) != 0) == ctrl &&
                ((a.fVirt & FALT) != 0) == alt)
                return &a;
        } else if (charMsg && ((a.fVirt & FALT) != 0) == (m == WM_SYSCHAR)) {
            return &a;
        }
    }
    return nullptr;
}

// A command that is also an item of the window's menu prepares the menus first, "as if the user
// were trying to display the menu". False when no WM_COMMAND may follow: the item is grayed or
// disabled once the window has prepared it, or the window went away.
bool prepareMenus(HWND window, WORD cmd)
{
    Desktop& d = Desktop::get();
    HMENU bar = GetMenu(window);
    HMENU holder = nullptr;
    if (!bar || !findCommand(bar, cmd, &holder, nullptr)) return true;
    SendMessageA(window, WM_INITMENU, (WPARAM)bar, 0);
    if (holder != bar && d.window(window)) {
        int popupPosition = 0;
        parentPosition(bar, holder, &popupPosition);
        SendMessageA(window, WM_INITMENUPOPUP, (WPARAM)holder, MAKELPARAM(popupPosition, 0));
    }
    if (!d.window(window)) return false;
    UINT state = GetMenuState(bar, cmd, MF_BYCOMMAND);
    return state == (UINT)-1 || !(state & (MF_GRAYED | MF_DISABLED));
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
    const ACCEL* match = findAccelerator(t->second, *msg);
    if (!match) return 0;
    const WORD cmd = match->cmd;  // the window's handlers may destroy the table
    if (prepareMenus(window, cmd) && d.window(window) && IsWindowEnabled(window))
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(cmd, 1), 0);
    return 1;
}

}  // extern "C"
