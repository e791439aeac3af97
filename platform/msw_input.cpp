// On Windows: the user's input goes in through the system's own injection, marked as the
// host's so that the journal, fed by low-level hooks, keeps only the input others synthesize.
#include "platform/msw_journal.h"
#include "platform/standin.h"

namespace {

// Keys whose scan code has the extended prefix on the keyboard.
bool IsExtendedKey(BYTE vk)
{
    switch (vk) {
    case VK_RMENU: case VK_RCONTROL: case VK_INSERT: case VK_DELETE: case VK_HOME: case VK_END:
    case VK_PRIOR: case VK_NEXT: case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
    case VK_NUMLOCK: case VK_DIVIDE: case VK_APPS: case VK_LWIN: case VK_RWIN: case VK_SNAPSHOT:
        return true;
    default:
        return false;
    }
}

// Absolute mouse coordinates span the primary screen as 0 to 65535.
LONG Normalized(int coordinate, int extent)
{
    return extent > 1 ? static_cast<LONG>((coordinate * 65535LL + extent / 2) / (extent - 1)) : 0;
}

const DWORD kButtonFlags[3][2] = {
    {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
    {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
    {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP},
};

}  // namespace

namespace standin {

void inject_key(BYTE vk, bool up)
{
    msw::StartJournal();
    DWORD flags = up ? KEYEVENTF_KEYUP : 0;
    if (IsExtendedKey(vk))
        flags |= KEYEVENTF_EXTENDEDKEY;
    keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), flags, msw::kHostInput);
}

void inject_mouse_move(int screenX, int screenY)
{
    msw::StartJournal();
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                Normalized(screenX, GetSystemMetrics(SM_CXSCREEN)),
                Normalized(screenY, GetSystemMetrics(SM_CYSCREEN)), 0, msw::kHostInput);
}

void inject_mouse_button(int button, bool up)
{
    if (button < 0 || button > 2)
        return;
    msw::StartJournal();
    mouse_event(kButtonFlags[button][up ? 1 : 0], 0, 0, 0, msw::kHostInput);
}

bool menu_loop_active()
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE);
}

// DefWindowProc keeps a window's redraw flag as its WS_VISIBLE style.
bool redraw_enabled(HWND window)
{
    return IsWindow(window) && (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE);
}

void fail_next_hook(int) {}
bool injects_hook_faults() { return false; }
bool journals_sleeps() { return false; }
bool counts_hooks() { return false; }
int hook_count(int) { return -1; }

}  // namespace standin
