// Keyboard and mouse input: hardware injection, keybd_event, SendInput, key state, the cursor
// and the US layout queries.
#include "platform/Desktop.h"
#include "platform/UsLayout.h"

namespace standin {

using namespace detail;

// Turns every source of keyboard and mouse input into entries of the Desktop's input queue, and
// answers questions about keys, layout and cursor. The inject functions queue directly, as
// hardware would, while keybd_event and SendInput write a journal entry first, so the journal
// shows only what the program itself sent. Key state is read back from the same input object that
// the queue belongs to.
void inject_key(BYTE vk, bool up)
{
    UINT scan = UsLayout::scanOf(vk);
    Desktop::get().input.queueKey(vk, (WORD)scan, up, UsLayout::extendedVk(vk), false);
}

void inject_mouse_move(int screenX, int screenY)
{
    Desktop::get().input.queueMouseMove(POINT{screenX, screenY});
}

void inject_mouse_button(int button, bool up)
{
    Desktop& d = Desktop::get();
    d.input.queueMouseButton(button, up, d.cursor);
}

}  // namespace standin

using namespace standin::detail;

namespace {

// Records the arguments as the caller gave them, before keyEvent derives another key from a scan
// code.
void journalKey(BYTE vk, WORD scan, DWORD flags)
{
    standin::JournalEntry e;
    e.kind = standin::JournalKind::Key;
    e.ms = (DWORD)nowMs();
    e.vk = vk;
    e.scan = scan;
    e.flags = flags;
    Desktop::get().journal.push_back(e);
}

void keyEvent(BYTE vk, WORD scan, DWORD flags)
{
    bool up = (flags & KEYEVENTF_KEYUP) != 0;
    bool unicode = (flags & KEYEVENTF_UNICODE) != 0;
    bool extended = (flags & KEYEVENTF_EXTENDEDKEY) != 0;
    if (flags & KEYEVENTF_SCANCODE) {
        // With KEYEVENTF_SCANCODE the caller's vk is ignored and looked up from the scan code. An
        // extended key may be marked by the flag or by a 0xE0 prefix: 0xE01D looks up 0x1D as an
        // extended key.
        vk = (BYTE)UsLayout::vkOfScan(scan & 0xFF, extended || (scan >> 8) == 0xE0, true);
        if ((scan >> 8) == 0xE0) extended = true;
    }
    Desktop::get().input.queueKey(vk, scan, up, extended, unicode);
}

void mouseEvent(const MOUSEINPUT& mi)
{
    Desktop& d = Desktop::get();
    standin::JournalEntry e;
    e.kind = standin::JournalKind::Mouse;
    e.ms = (DWORD)nowMs();
    e.flags = mi.dwFlags;
    e.dx = mi.dx;
    e.dy = mi.dy;
    d.journal.push_back(e);
    if (mi.dwFlags & MOUSEEVENTF_MOVE) {
        POINT p = d.cursor;
        if (mi.dwFlags & MOUSEEVENTF_ABSOLUTE) {
            // Absolute coordinates divide the screen into 65536 steps, so 32768 lands at half the
            // width. The product is taken in 64 bits because a large dx times the width can exceed
            // 32.
            p.x = (LONG)((int64_t)mi.dx * kScreenWidth / 65536);
            p.y = (LONG)((int64_t)mi.dy * kScreenHeight / 65536);
        } else {
            p.x += mi.dx;
            p.y += mi.dy;
        }
        d.input.queueMouseMove(p);
    }
    static const struct {
        DWORD flag;
        int button;
        bool up;
    } buttons[] = {
        {MOUSEEVENTF_LEFTDOWN, 0, false},   {MOUSEEVENTF_LEFTUP, 0, true},
        {MOUSEEVENTF_RIGHTDOWN, 1, false},  {MOUSEEVENTF_RIGHTUP, 1, true},
        {MOUSEEVENTF_MIDDLEDOWN, 2, false}, {MOUSEEVENTF_MIDDLEUP, 2, true},
    };
    // One event may carry several button flags; they are queued in table order, so a left down and
    // left up together make a click.
    for (auto& b : buttons)
        if (mi.dwFlags & b.flag) d.input.queueMouseButton(b.button, b.up, d.cursor);
}

}  // namespace

extern "C" {

void WINAPI keybd_event(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extraInfo)
{
    journalKey(vk, scan, flags);
    keyEvent(vk, scan, flags);
}

UINT WINAPI SendInput(UINT count, LPINPUT inputs, int size)
{
    // A size that differs from INPUT would make the array steps fall on wrong addresses.
    if (!inputs || size != (int)sizeof(INPUT)) {
        fail(ERROR_INVALID_PARAMETER);
        return 0;
    }
    UINT done = 0;
    for (UINT i = 0; i < count; ++i) {
        const INPUT& in = inputs[i];
        if (in.type == INPUT_KEYBOARD) {
            journalKey((BYTE)in.ki.wVk, in.ki.wScan, in.ki.dwFlags);
            keyEvent((BYTE)in.ki.wVk, in.ki.wScan, in.ki.dwFlags);
        } else if (in.type == INPUT_MOUSE) {
            // Hardware input passes the check below and is counted as done, though nothing is
            // queued for it.
            mouseEvent(in.mi);
        } else if (in.type != INPUT_HARDWARE) {
            // Entries before the unknown one stay queued, and the returned count tells the caller
            // how many: a bad third entry gives 2.
            fail(ERROR_INVALID_PARAMETER);
            break;
        }
        ++done;
    }
    return done;
}

SHORT WINAPI GetKeyState(int virtualKey) { return Desktop::get().input.keyState(virtualKey); }

SHORT WINAPI GetAsyncKeyState(int virtualKey) { return Desktop::get().input.asyncKeyState(virtualKey); }

BOOL WINAPI GetKeyboardState(PBYTE keyState)
{
    if (!keyState) {
        fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Desktop::get().input.copyState(keyState);
    return TRUE;
}

BOOL WINAPI SetKeyboardState(LPBYTE keyState)
{
    if (!keyState) {
        fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Desktop::get().input.setState(keyState);
    return TRUE;
}

UINT WINAPI MapVirtualKeyA(UINT code, UINT mapType)
{
    switch (mapType) {
    case MAPVK_VK_TO_VSC: return UsLayout::scanOf(code);
    case MAPVK_VSC_TO_VK:
    case MAPVK_VSC_TO_VK_EX: {
        bool extended = (code & 0xFF00) == 0xE000;
        // The high byte may be zero or the 0xE0 prefix; a code with another prefix has no key.
        if ((code & 0xFF00) && !extended) return 0;
        return UsLayout::vkOfScan(code & 0xFF, extended, mapType == MAPVK_VSC_TO_VK_EX);
    }
    case MAPVK_VK_TO_CHAR: return UsLayout::plainChar(code);
    case MAPVK_VK_TO_VSC_EX: {
        UINT scan = UsLayout::scanOf(code);
        // A key without a scan code stays 0 and does not turn into a bare 0xE000.
        return scan && UsLayout::extendedVk(code) ? 0xE000 | scan : scan;
    }
    default: return 0;
    }
}

SHORT WINAPI VkKeyScanA(CHAR ch) { return UsLayout::keyScan((unsigned char)ch); }

int WINAPI GetKeyNameTextA(LONG lParam, LPSTR buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    // The argument is laid out like the lParam of a key message: scan code in bits 16 to 23,
    // extended flag in bit 24, and bit 25 set when left and right keys need not be told apart.
    UINT scan = ((DWORD)lParam >> 16) & 0xFF;
    bool extended = ((DWORD)lParam >> 24) & 1;
    bool dontCare = ((DWORD)lParam >> 25) & 1;
    const char* name = UsLayout::keyName(scan, extended, dontCare);
    return copyTruncated(name ? name : "", buffer, size);
}

BOOL WINAPI GetCursorPos(LPPOINT point)
{
    if (!point) {
        fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *point = Desktop::get().cursor;
    return TRUE;
}

BOOL WINAPI SetCursorPos(int x, int y)
{
    // Moves the cursor directly: no mouse move is queued and the journal gets no entry.
    Desktop::get().cursor = POINT{x, y};
    return TRUE;
}

}  // extern "C"
