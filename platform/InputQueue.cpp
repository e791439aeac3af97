#include "platform/InputQueue.h"

#include "platform/Desktop.h"
#include "platform/UsLayout.h"

#include <cstdlib>
#include <cstring>

namespace standin {
namespace detail {

namespace {

// Code page 437, upper half, as Windows-1252 bytes; 0 where 1252 has no such character.
const BYTE kCp437To1252[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5, 0x00, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0x00, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0x00, 0xDF, 0x00, 0x00, 0x00, 0x00, 0xB5, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0xB1, 0x00, 0x00, 0x00, 0x00, 0xF7, 0x00, 0xB0, 0x00, 0xB7, 0x00, 0x00, 0xB2, 0x00, 0xA0,
};

bool isModifierVariant(UINT vk)
{
    return vk == VK_LSHIFT || vk == VK_RSHIFT || vk == VK_LCONTROL || vk == VK_RCONTROL ||
           vk == VK_LMENU || vk == VK_RMENU;
}

}  // namespace

InputQueue::InputQueue() { clear(); }

void InputQueue::clear()
{
    m_events.clear();
    m_ready.clear();
    std::memset(m_thread, 0, sizeof m_thread);
    std::memset(m_async, 0, sizeof m_async);
    m_altTap = false;
    m_altTapMessage = false;
    m_composeDigits = 0;
    m_composeCode = 0;
    m_composeLeadingZero = false;
    m_lastClick = Click{};
}

UINT InputQueue::physicalOf(const InputEvent& ev)
{
    switch (ev.vk) {
    case VK_SHIFT: return (ev.scan & 0xFF) == 0x36 ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL: return ev.extended ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU: return ev.extended ? VK_RMENU : VK_LMENU;
    default: return ev.vk;
    }
}

void InputQueue::setDown(BYTE* state, UINT vk, bool down, bool toggle)
{
    bool was = (state[vk] & 0x80) != 0;
    if (down) {
        if (!was && toggle) state[vk] ^= 0x01;
        state[vk] |= 0x80;
    } else {
        state[vk] &= (BYTE)~0x80;
    }
    UINT generic = UsLayout::genericOf(vk);
    if (generic != vk) {
        UINT left = generic == VK_SHIFT ? VK_LSHIFT : generic == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
        bool any = ((state[left] | state[left + 1]) & 0x80) != 0;
        bool genericWas = (state[generic] & 0x80) != 0;
        if (any) {
            if (!genericWas && toggle) state[generic] ^= 0x01;
            state[generic] |= 0x80;
        } else {
            state[generic] &= (BYTE)~0x80;
        }
    }
}

void InputQueue::queueKey(BYTE vk, WORD scan, bool up, bool extended, bool unicode)
{
    Desktop& d = Desktop::get();
    InputEvent ev;
    ev.kind = InputEvent::Key;
    ev.vk = unicode ? (BYTE)VK_PACKET : vk;
    ev.scan = scan;
    ev.up = up;
    ev.extended = extended;
    ev.unicode = unicode;
    ev.pt = d.cursor;
    ev.time = (DWORD)nowMs();
    if (!unicode && vk) setDown(m_async, physicalOf(ev), !up, false);
    // While a window of another thread is the foreground window, the keys go to that thread.
    Window* fg = d.window(d.foreground);
    if (fg && fg->foreign) return;
    m_events.push_back(ev);
    d.wake.raise();
}

void InputQueue::queueMouseMove(POINT pt)
{
    Desktop& d = Desktop::get();
    d.cursor = pt;
    Window* w = d.window(rootOf(windowAt(pt)));
    if (!w || w->foreign) return;
    InputEvent ev;
    ev.kind = InputEvent::MouseMove;
    ev.pt = pt;
    ev.time = (DWORD)nowMs();
    m_events.push_back(ev);
    d.wake.raise();
}

void InputQueue::queueMouseButton(int button, bool up, POINT pt)
{
    Desktop& d = Desktop::get();
    static const UINT vks[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    if (button < 0 || button > 2) return;
    setDown(m_async, vks[button], !up, false);
    Window* w = d.window(rootOf(windowAt(pt)));
    if (!w || w->foreign) return;
    InputEvent ev;
    ev.kind = InputEvent::MouseButton;
    ev.button = button;
    ev.up = up;
    ev.pt = pt;
    ev.time = (DWORD)nowMs();
    m_events.push_back(ev);
    d.wake.raise();
}

bool InputQueue::convertOne()
{
    while (!m_events.empty()) {
        InputEvent ev = m_events.front();
        m_events.pop_front();
        bool produced = ev.kind == InputEvent::Key ? convertKey(ev) : convertMouse(ev);
        if (produced) return true;
        // A message of the hooks or the menu loop may now wait in the posted queue.
        Desktop& d = Desktop::get();
        if (!d.queue.empty() || d.help.pending) return false;
    }
    return false;
}

bool InputQueue::takeReady(MSG* out, bool remove)
{
    if (m_ready.empty()) return false;
    *out = m_ready.front();
    if (remove) m_ready.pop_front();
    return true;
}

bool InputQueue::convertKey(const InputEvent& ev)
{
    Desktop& d = Desktop::get();
    const UINT physical = physicalOf(ev);
    const UINT vk = UsLayout::genericOf(physical);
    const bool up = ev.up;
    const bool extended = ev.extended || physical == VK_RCONTROL || physical == VK_RMENU;
    const bool wasDown = (m_thread[physical] & 0x80) != 0;
    if (!ev.unicode) setDown(m_thread, physical, !up, true);
    const bool altDown = (m_thread[VK_MENU] & 0x80) != 0;
    const bool ctrlDown = (m_thread[VK_CONTROL] & 0x80) != 0;

    // Alt taps and Alt+keypad composition.
    bool altTapNow = false;
    int composed = -1;
    if (!up) {
        if (vk == VK_MENU) {
            if (!wasDown) {
                m_altTap = true;
                m_composeDigits = 0;
                m_composeCode = 0;
            }
        } else {
            m_altTap = false;
            if (altDown && !ctrlDown && vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
                if (m_composeDigits == 0) m_composeLeadingZero = vk == VK_NUMPAD0;
                m_composeCode = (m_composeCode * 10 + (vk - VK_NUMPAD0)) % 256;  // the code counts modulo 256
                m_composeDigits++;
            } else {
                m_composeDigits = 0;
                m_composeCode = 0;
            }
        }
    } else if (vk == VK_MENU && !altDown) {
        altTapNow = m_altTap && m_composeDigits == 0;
        if (m_composeDigits > 0) {
            unsigned code = m_composeCode;
            if (!m_composeLeadingZero && code >= 0x80) code = kCp437To1252[code - 0x80] ? kCp437To1252[code - 0x80] : '?';
            if (code) composed = (int)code;
        }
        m_altTap = false;
        m_composeDigits = 0;
        m_composeCode = 0;
    }

    const bool sys = (altDown && !ctrlDown) || vk == VK_F10 || (vk == VK_MENU && !ctrlDown);
    const UINT message = up ? (sys ? WM_SYSKEYUP : WM_KEYUP) : (sys ? WM_SYSKEYDOWN : WM_KEYDOWN);
    LPARAM lParam = 1;
    lParam |= (LPARAM)(ev.scan & 0xFF) << 16;
    if (ev.unicode) lParam = 1 | ((LPARAM)ev.scan << 16);
    if (extended) lParam |= (LPARAM)1 << 24;
    if (altDown) lParam |= (LPARAM)1 << 29;
    if (up || wasDown) lParam |= (LPARAM)1 << 30;
    if (up) lParam |= (LPARAM)1 << 31;
    lParam = (LPARAM)(DWORD)lParam;

    const bool inMenu = d.menuLoop.active();
    HWND target = d.focus ? d.focus : d.active;
    if (!up && vk == VK_F1 && !inMenu) {
        d.help.pending = true;
        d.help.target = rootOf(target);
        d.help.focus = target;
        d.wake.raise();
    }
    if (composed >= 0 && target) postInternal(target, WM_CHAR, (WPARAM)composed, 1);

    LRESULT discard = d.hooks.call(WH_KEYBOARD, HC_ACTION, (WPARAM)vk, lParam);
    m_altTapMessage = false;
    if (discard) return false;
    if (inMenu && d.menuLoop.active()) {
        d.menuLoop.key(vk, up, wasDown && !up);
        return false;
    }
    target = d.focus ? d.focus : d.active;
    if (!target || !d.window(target) || !enabledChain(target)) return false;
    MSG m{};
    m.hwnd = target;
    m.message = message;
    m.wParam = vk;
    m.lParam = lParam;
    m.time = ev.time;
    m.pt = ev.pt;
    m_ready.push_back(m);
    m_altTapMessage = altTapNow;
    (void)isModifierVariant;
    return true;
}

bool InputQueue::convertMouse(const InputEvent& ev)
{
    Desktop& d = Desktop::get();
    static const UINT vks[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    static const UINT downs[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static const UINT ups[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static const UINT dbls[3] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};

    UINT message = WM_MOUSEMOVE;
    if (ev.kind == InputEvent::MouseButton) {
        setDown(m_thread, vks[ev.button], !ev.up, true);
        if (!ev.up) m_altTap = false;
        message = ev.up ? ups[ev.button] : downs[ev.button];
    }
    HWND target = windowAt(ev.pt);
    Window* w = d.window(target);
    if (!w || w->foreign || !enabledChain(target)) return false;
    if (ev.kind == InputEvent::MouseButton && !ev.up) {
        Click& c = m_lastClick;
        bool dbl = (w->classStyle & CS_DBLCLKS) && c.valid && c.button == ev.button && c.window == target &&
                   ev.time - c.time <= 500 && std::abs(ev.pt.x - c.pt.x) <= 2 && std::abs(ev.pt.y - c.pt.y) <= 2;
        if (dbl) {
            message = dbls[ev.button];
            c.valid = false;
        } else {
            c = Click{true, ev.button, ev.time, ev.pt, target};
        }
    }
    MOUSEHOOKSTRUCT mhs{};
    mhs.pt = ev.pt;
    mhs.hwnd = target;
    mhs.wHitTestCode = HTCLIENT;
    mhs.dwExtraInfo = 0;
    m_altTapMessage = false;
    if (d.hooks.call(WH_MOUSE, HC_ACTION, (WPARAM)message, (LPARAM)&mhs)) return false;
    if (d.menuLoop.active()) {
        if (ev.kind == InputEvent::MouseButton && !ev.up) d.menuLoop.click();
        return false;
    }
    if (!d.window(target)) return false;
    WPARAM keys = 0;
    if (m_thread[VK_LBUTTON] & 0x80) keys |= MK_LBUTTON;
    if (m_thread[VK_RBUTTON] & 0x80) keys |= MK_RBUTTON;
    if (m_thread[VK_SHIFT] & 0x80) keys |= MK_SHIFT;
    if (m_thread[VK_CONTROL] & 0x80) keys |= MK_CONTROL;
    if (m_thread[VK_MBUTTON] & 0x80) keys |= MK_MBUTTON;
    POINT client = ev.pt;
    ScreenToClient(target, &client);
    MSG m{};
    m.hwnd = target;
    m.message = message;
    m.wParam = keys;
    m.lParam = MAKELPARAM(client.x, client.y);
    m.time = ev.time;
    m.pt = ev.pt;
    m_ready.push_back(m);
    return true;
}

SHORT InputQueue::keyState(int vk) const
{
    if (vk < 0 || vk > 255) return 0;
    BYTE s = m_thread[vk];
    return (SHORT)(((s & 0x80) ? 0xFF80 : 0) | (s & 0x01));
}

SHORT InputQueue::asyncKeyState(int vk) const
{
    if (vk < 0 || vk > 255) return 0;
    return (m_async[vk] & 0x80) ? (SHORT)0x8000 : 0;
}

void InputQueue::copyState(BYTE* out) const { std::memcpy(out, m_thread, sizeof m_thread); }

void InputQueue::setState(const BYTE* in) { std::memcpy(m_thread, in, sizeof m_thread); }

}  // namespace detail
}  // namespace standin
