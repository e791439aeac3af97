// The host's message loop and its one-shot timers. Everything waits in GetMessageA, so the
// stand-in's wait hook (the toolkit's main loop) runs whenever the host waits.
#pragma once

#include "platform/win32.h"

#include <functional>
#include <map>

class MessagePump {
public:
    MessagePump();
    ~MessagePump();
    bool Create();
    // Shortcuts are translated for messages to this window and its descendants.
    void SetAccelerators(HWND window, HACCEL table);

    // Retrieves and dispatches until nothing waits (PeekMessageA).
    void DispatchUntilIdle();
    // DispatchUntilIdle, then keeps the loop running for that long.
    void Pump(DWORD milliseconds);
    // Runs until WM_QUIT (or a quit seen by a nested loop); returns its exit code.
    int Run();
    // From now on Run and Pump return once the message in hand is dispatched.
    void Stop() { m_stopped = true; }
    bool Stopped() const { return m_stopped; }

    // Runs an action once, from whatever loop dispatches messages when the time has come:
    // this one, or a toolkit modal loop that the stand-in's messages reach.
    UINT_PTR After(DWORD milliseconds, std::function<void()> action);
    void Cancel(UINT_PTR timer);
    bool QuitSeen() const { return m_quitSeen; }

private:
    static LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Dispatch(MSG* msg);
    void OnTimer(UINT_PTR id);

    static MessagePump* s_pump;
    HWND m_timerWindow = nullptr;
    HWND m_accelWindow = nullptr;
    HACCEL m_accelerators = nullptr;
    UINT_PTR m_nextTimer = 1;
    std::map<UINT_PTR, std::function<void()>> m_actions;
    bool m_quitSeen = false;
    int m_quitCode = 0;
    bool m_stopped = false;
};
