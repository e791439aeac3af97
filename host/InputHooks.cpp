#include "host/InputHooks.h"

#include "host/ExtensionState.h"
#include "host/HiddenFrame.h"
#include "host/NoUnwind.h"
#include "ruby/RubyDispatch.h"

namespace {

const LPARAM kKeyTransitionUp = 0x80000000;
const LPARAM kKeyAltDown = 0x20000000;
// Unassigned in the table of virtual-key codes: no default processing acts on it.
const WPARAM kUnassignedKey = 0x97;

bool HostInFront()
{
    return GetForegroundWindow() == g_extensionState.hostWindow;
}

// Whether a released Alt was tapped alone, and so enters the menu bar, is the default window
// procedure's to decide, and Win32 does not say whether a key a hook took still counts as one
// pressed in between (Wine's does not count it). A taken press while Alt is held is shown to
// the default processing as a key without meaning, so that the host's menu stays closed.
void CountTakenKeyForAlt(WPARAM virtualKey, LPARAM keyFlags)
{
    if (virtualKey == VK_MENU || !(keyFlags & kKeyAltDown) || (keyFlags & kKeyTransitionUp))
        return;
    DefWindowProcA(g_extensionState.hostWindow, WM_SYSKEYDOWN, kUnassignedKey,
                   keyFlags & ~static_cast<LPARAM>(0x00FF0000));
}

// Auto-repeats, Alt combinations and F10 all reach the script as key presses.
bool RelayKey(WPARAM virtualKey, LPARAM keyFlags)
{
    const UINT message = (keyFlags & kKeyTransitionUp) ? WM_KEYUP : WM_KEYDOWN;
    if (!RelayKeyMessage(message, virtualKey, keyFlags))
        return false;
    CountTakenKeyForAlt(virtualKey, keyFlags);
    // Only a press brings a WM_HELP, so only a taken press leaves one to swallow.
    if (virtualKey == VK_F1 && message == WM_KEYDOWN)
        g_extensionState.helpPending = true;
    return true;
}

bool KeyTaken(int code, WPARAM virtualKey, LPARAM keyFlags)
{
    if (code != HC_ACTION || !HostInFront() || g_extensionState.menuOpen)
        return false;
    return RelayKey(virtualKey, keyFlags);
}

int KeyStateWord()
{
    BYTE keys[256];
    if (!GetKeyboardState(keys))
        return 0;
    static const struct { int virtualKey; int bit; } kBits[] = {
        {VK_LBUTTON, MK_LBUTTON}, {VK_RBUTTON, MK_RBUTTON},   {VK_SHIFT, MK_SHIFT},
        {VK_CONTROL, MK_CONTROL}, {VK_MBUTTON, MK_MBUTTON},   {VK_XBUTTON1, MK_XBUTTON1},
        {VK_XBUTTON2, MK_XBUTTON2},
    };
    int word = 0;
    for (const auto& entry : kBits) {
        if (keys[entry.virtualKey] & 0x80)
            word |= entry.bit;
    }
    return word;
}

bool ButtonTaken(int code, WPARAM message, LPARAM lParam)
{
    if (code != HC_ACTION || !HostInFront())
        return false;
    const MOUSEHOOKSTRUCT* info = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    return RelayMouseMessage(static_cast<UINT>(message), KeyStateWord(), info->pt);
}

MouseButtonEvent ButtonEventOf(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: return kMouseLeftDown;
    case WM_LBUTTONUP: return kMouseLeftUp;
    case WM_RBUTTONDOWN: return kMouseRightDown;
    case WM_RBUTTONUP: return kMouseRightUp;
    case WM_MBUTTONDOWN: return kMouseMiddleDown;
    case WM_MBUTTONUP: return kMouseMiddleUp;
    default: return kMouseNone;
    }
}

}  // namespace

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (TakenWithoutUnwinding([&] { return KeyTaken(code, wParam, lParam); }))
        return 1;
    return CallNextHookEx(g_extensionState.keyboardHook, code, wParam, lParam);
}

LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (TakenWithoutUnwinding([&] { return ButtonTaken(code, wParam, lParam); }))
        return 1;
    return CallNextHookEx(g_extensionState.mouseHook, code, wParam, lParam);
}

bool RelayKeyMessage(UINT message, WPARAM virtualKey, LPARAM keyFlags)
{
    HiddenFrame* frame = g_extensionState.hiddenFrame;
    if (!frame)
        return false;
    frame->m_keyHandled = false;
    SendMessageA(frame->GetHWND(), message, virtualKey, keyFlags);
    return frame->m_keyHandled;
}

bool RelayMouseMessage(UINT message, int keyState, POINT screenPoint)
{
    const MouseButtonEvent kind = ButtonEventOf(message);
    if (kind == kMouseNone || !g_extensionState.handler)
        return false;
    int modifiers = keyState & (MK_SHIFT | MK_CONTROL);
    if (GetKeyState(VK_MENU) & 0x8000)
        modifiers |= 32;
    POINT point = screenPoint;
    if (g_extensionState.viewWindow)
        ScreenToClient(g_extensionState.viewWindow, &point);
    return DispatchMouse(*g_extensionState.handler, kind, modifiers, point.x, point.y);
}
