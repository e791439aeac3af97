// The input queue fed by hardware injection, keybd_event and SendInput, the thread's and the
// asynchronous key state, and the conversion of retrieved input into messages.
#pragma once

#include "platform/win32.h"

#include <deque>

namespace standin {
namespace detail {

struct InputEvent {
    enum Kind { Key, MouseMove, MouseButton };
    Kind kind = Key;
    BYTE vk = 0;
    WORD scan = 0;
    bool up = false;
    bool extended = false;
    bool unicode = false;  // KEYEVENTF_UNICODE: scan holds the character
    int button = 0;        // 0 left, 1 right, 2 middle
    POINT pt{0, 0};
    DWORD time = 0;
};

class InputQueue {
public:
    InputQueue();

    // Queues a key event and updates the asynchronous state at once.
    void queueKey(BYTE vk, WORD scan, bool up, bool extended, bool unicode);
    void queueMouseMove(POINT pt);
    void queueMouseButton(int button, bool up, POINT pt);
    bool empty() const { return m_events.empty() && m_ready.empty(); }
    bool hasReady() const { return !m_ready.empty(); }

    // Converts queued events until one gives a message or the queue is empty; the message is
    // kept as ready. Returns true when a message is ready.
    bool convertOne();
    bool takeReady(MSG* out, bool remove);

    SHORT keyState(int vk) const;
    SHORT asyncKeyState(int vk) const;
    void copyState(BYTE* out) const;
    void setState(const BYTE* in);

    // Set while the WM_SYSKEYUP of an Alt tap is the last key message produced.
    bool altTapMessage() const { return m_altTapMessage; }
    void clearAltTapMessage() { m_altTapMessage = false; }

    void clear();

private:
    // What a key does to the Alt sequence: a release of Alt may end a tap or compose a character.
    struct AltOutcome {
        bool tap = false;
        int composed = -1;  // the character of Alt+keypad entry, -1 when none
    };

    void queueMouse(InputEvent ev);
    bool convertKey(const InputEvent& ev);
    bool convertMouse(const InputEvent& ev);
    AltOutcome trackAlt(UINT vk, bool up, bool wasDown, bool altDown, bool ctrlDown);
    void resetCompose();
    int composedChar() const;
    bool doubleClick(const InputEvent& ev, UINT classStyle, HWND target);
    bool mouseActivate(HWND target, UINT message);
    WPARAM mouseKeys() const;
    void setDown(BYTE* state, UINT vk, bool down, bool toggle);
    static UINT physicalOf(const InputEvent& ev);
    static LPARAM keyFlags(const InputEvent& ev, bool extended, bool altDown, bool wasDown);

    std::deque<InputEvent> m_events;
    std::deque<MSG> m_ready;
    BYTE m_thread[256];
    BYTE m_async[256];

    bool m_altTap = false;
    bool m_altTapMessage = false;
    int m_composeDigits = 0;
    unsigned m_composeCode = 0;
    bool m_composeLeadingZero = false;

    struct Click {
        bool valid = false;
        int button = 0;
        DWORD time = 0;
        POINT pt{0, 0};
        HWND window = nullptr;
    } m_lastClick;
};

}  // namespace detail
}  // namespace standin
