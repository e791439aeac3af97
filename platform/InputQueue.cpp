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

// The mouse buttons' virtual keys and messages, by button number (0 left, 1 right, 2 middle).
struct ButtonMessages {
    UINT vk, down, up, doubleClick;
};
const ButtonMessages kButtons[3] = {
    {VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
    {VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
    {VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK},
};

// The keys of a mouse message's key-state word.
const struct {
    UINT vk;
    WPARAM bit;
} kMouseKeys[] = {
    {VK_LBUTTON, MK_LBUTTON}, {VK_RBUTTON, MK_RBUTTON}, {VK_SHIFT, MK_SHIFT},
    {VK_CONTROL, MK_CONTROL}, {VK_MBUTTON, MK_MBUTTON},
};

constexpr DWORD kDoubleClickMs = 500;

void markDown(BYTE& state, bool down, bool toggle)
{
    if (down) {
        if (!(state & 0x80) && toggle) state ^= 0x01;
        state |= 0x80;
    } else {
        state &= (BYTE)~0x80;
    }
}

// WM_HELP follows an F1 press when the next message is retrieved, also when a hook discards the
// key: the host expects it then (the extension swallows it itself). It goes to the focus window,
// whose DefWindowProcA passes it on to the top-level window.
void requestHelp(HWND target)
{
    Desktop& d = Desktop::get();
    d.help.pending = true;
    d.help.target = target;
    d.wake.raise();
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
    resetCompose();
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
    markDown(state[vk], down, toggle);
    UINT generic = UsLayout::genericOf(vk);
    if (generic == vk) return;
    // The generic modifier is down while its left or its right key is.
    UINT left = generic == VK_SHIFT ? VK_LSHIFT : generic == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
    markDown(state[generic], ((state[left] | state[left + 1]) & 0x80) != 0, toggle);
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
    Desktop::get().cursor = pt;
    InputEvent ev;
    ev.kind = InputEvent::MouseMove;
    ev.pt = pt;
    queueMouse(ev);
}

void InputQueue::queueMouseButton(int button, bool up, POINT pt)
{
    if (button < 0 || button > 2) return;
    setDown(m_async, kButtons[button].vk, !up, false);
    InputEvent ev;
    ev.kind = InputEvent::MouseButton;
    ev.button = button;
    ev.up = up;
    ev.pt = pt;
    queueMouse(ev);
}

void InputQueue::queueMouse(InputEvent ev)
{
    Desktop& d = Desktop::get();
    // Over a window of another thread the mouse input goes to that thread.
    Window* w = d.window(rootOf(windowAt(ev.pt)));
    if (!w || w->foreign) return;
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

InputQueue::AltOutcome InputQueue::trackAlt(UINT vk, bool up, bool wasDown, bool altDown, bool ctrlDown)
{
    AltOutcome out;
    if (!up) {
        if (vk == VK_MENU) {
            if (!wasDown) {
                m_altTap = true;
                resetCompose();
            }
        } else {
            m_altTap = false;
            if (altDown && !ctrlDown && vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
                if (m_composeDigits == 0) m_composeLeadingZero = vk == VK_NUMPAD0;
                m_composeCode = (m_composeCode * 10 + (vk - VK_NUMPAD0)) % 256;  // the code counts modulo 256
                m_composeDigits++;
            } else {
                resetCompose();
            }
        }
        return out;
    }
    if (vk != VK_MENU || altDown) return out;
    out.tap = m_altTap && m_composeDigits == 0;
    if (m_composeDigits > 0) out.composed = composedChar();
    m_altTap = false;
    resetCompose();
    return out;
}

void InputQueue::resetCompose()
{
    m_composeDigits = 0;
    m_composeCode = 0;
}

int InputQueue::composedChar() const
{
    unsigned code = m_composeCode;
    // Without a leading 0 the code is of code page 437; the host's code page is Windows-1252.
    if (!m_composeLeadingZero && code >= 0x80) code = kCp437To1252[code - 0x80] ? kCp437To1252[code - 0x80] : '?';
    return code ? (int)code : -1;
}

LPARAM InputQueue::keyFlags(const InputEvent& ev, bool extended, bool altDown, bool wasDown)
{
    // A VK_PACKET key carries its character where the scan code would be.
    DWORD flags = 1 | ((DWORD)(ev.unicode ? ev.scan : ev.scan & 0xFF) << 16);
    if (extended) flags |= 1u << 24;
    if (altDown) flags |= 1u << 29;
    if (ev.up || wasDown) flags |= 1u << 30;
    if (ev.up) flags |= 1u << 31;
    return (LPARAM)flags;
}

bool InputQueue::convertKey(const InputEvent& ev)
{
    Desktop& d = Desktop::get();
    const UINT physical = physicalOf(ev);
    const UINT vk = UsLayout::genericOf(physical);
    const bool wasDown = (m_thread[physical] & 0x80) != 0;
    // The hooks see the key state as it was before this key (GetKeyState reports the state of
    // the messages retrieved so far, and a hook runs before its message is); the message's own
    // flags and everything after the hooks see it with this key.
    BYTE after[256];
    std::memcpy(after, m_thread, sizeof after);
    if (!ev.unicode) setDown(after, physical, !ev.up, true);
    const bool altDown = (after[VK_MENU] & 0x80) != 0;
    const bool ctrlDown = (after[VK_CONTROL] & 0x80) != 0;
    const AltOutcome alt = trackAlt(vk, ev.up, wasDown, altDown, ctrlDown);
    const bool extended = ev.extended || physical == VK_RCONTROL || physical == VK_RMENU;
    const LPARAM lParam = keyFlags(ev, extended, altDown, wasDown);

    const bool inMenu = d.menuLoop.active();
    HWND target = d.focus ? d.focus : d.active;
    if (!ev.up && vk == VK_F1 && !inMenu) requestHelp(target);
    if (alt.composed >= 0 && target) postInternal(target, WM_CHAR, (WPARAM)alt.composed, 1);

    LRESULT discard = d.hooks.call(WH_KEYBOARD, HC_ACTION, (WPARAM)vk, lParam);
    // A discarded key counts as retrieved. A hook that retrieved other keys meanwhile has moved
    // the state on: only this key's change is applied to it.
    if (!ev.unicode) setDown(m_thread, physical, !ev.up, true);
    m_altTapMessage = false;
    if (discard) return false;
    if (inMenu && d.menuLoop.active()) {
        d.menuLoop.key(vk, ev.up, wasDown && !ev.up);
        return false;
    }
    target = d.focus ? d.focus : d.active;
    if (!target || !d.window(target) || !enabledChain(target)) return false;
    const bool sys = (altDown && !ctrlDown) || vk == VK_F10 || (vk == VK_MENU && !ctrlDown);
    const UINT message = ev.up ? (sys ? WM_SYSKEYUP : WM_KEYUP) : (sys ? WM_SYSKEYDOWN : WM_KEYDOWN);
    m_ready.push_back(MSG{target, message, vk, lParam, ev.time, ev.pt});
    m_altTapMessage = alt.tap;
    return true;
}

bool InputQueue::doubleClick(const InputEvent& ev, UINT classStyle, HWND target)
{
    Click& c = m_lastClick;
    const int dx = GetSystemMetrics(SM_CXDOUBLECLK) / 2, dy = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    bool dbl = (classStyle & CS_DBLCLKS) && c.valid && c.button == ev.button && c.window == target &&
               ev.time - c.time <= kDoubleClickMs && std::abs(ev.pt.x - c.pt.x) <= dx &&
               std::abs(ev.pt.y - c.pt.y) <= dy;
    if (dbl)
        c.valid = false;  // a third click starts a new pair
    else
        c = Click{true, ev.button, ev.time, ev.pt, target};
    return dbl;
}

// A press in a window of an inactive top-level window first asks the window whether to activate
// it and whether to keep the press; the button message comes after the activation.
bool InputQueue::mouseActivate(HWND target, UINT message)
{
    Desktop& d = Desktop::get();
    const HWND root = rootOf(target);
    if (root == d.active) return true;
    const LRESULT answer = callProc(target, WM_MOUSEACTIVATE, (WPARAM)root, MAKELPARAM(HTCLIENT, message));
    if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && d.window(root)) activate(root, WA_CLICKACTIVE);
    return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT && d.window(target);
}

WPARAM InputQueue::mouseKeys() const
{
    WPARAM keys = 0;
    for (const auto& k : kMouseKeys)
        if (m_thread[k.vk] & 0x80) keys |= k.bit;
    return keys;
}

bool InputQueue::convertMouse(const InputEvent& ev)
{
    Desktop& d = Desktop::get();
    const bool button = ev.kind == InputEvent::MouseButton;
    const bool press = button && !ev.up;
    UINT message = WM_MOUSEMOVE;
    if (button) {
        setDown(m_thread, kButtons[ev.button].vk, !ev.up, true);
        if (press) m_altTap = false;  // Alt held during a click is no tap
        message = ev.up ? kButtons[ev.button].up : kButtons[ev.button].down;
    }
    HWND target = windowAt(ev.pt);
    Window* w = d.window(target);
    if (!w || w->foreign || !enabledChain(target)) return false;
    if (press && !d.menuLoop.active()) {
        if (!mouseActivate(target, message)) return false;
        w = d.window(target);
    }
    if (press && doubleClick(ev, w->classStyle, target)) message = kButtons[ev.button].doubleClick;
    MOUSEHOOKSTRUCT mhs{ev.pt, target, HTCLIENT, 0};
    m_altTapMessage = false;
    if (d.hooks.call(WH_MOUSE, HC_ACTION, (WPARAM)message, (LPARAM)&mhs)) return false;
    if (d.menuLoop.active()) {
        if (press) d.menuLoop.click();
        return false;
    }
    if (!d.window(target)) return false;
    POINT client = ev.pt;
    ScreenToClient(target, &client);
    m_ready.push_back(MSG{target, message, mouseKeys(), MAKELPARAM(client.x, client.y), ev.time, ev.pt});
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
