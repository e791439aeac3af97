// The host's message loop and its one-shot timers. Everything waits in GetMessageA, so the
// stand-in's wait hook (the toolkit's main loop) runs whenever the host waits.
#pragma once

#include "platform/win32.h"

#include <functional>
#include <map>

class MessagePump {
public:
    // Where a script drives the host, its dispatching runs through a runner, so that a modal
    // loop of the system that the script's input opens can hand control back to the script
    // while the loop is idle.
    class Runner {
    public:
        virtual ~Runner() = default;
        // Returns once the work has ended or a modal loop inside it is idle.
        virtual void Run(const std::function<void()>& work) = 0;
        virtual void Suspend() = 0;
        // The work waits in a modal loop for the next Run.
        virtual bool Holding() const = 0;
    };

    MessagePump();
    ~MessagePump();
    bool Create();
    // Shortcuts are translated for messages to this window and its descendants.
    void SetAccelerators(HWND window, HACCEL table);

    // Retrieves and dispatches until nothing waits (PeekMessageA). Input that may open the
    // system's menu loop (Alt, F10, a key with Alt held) is dispatched through the runner; so is
    // everything while the runner's work waits in that loop.
    void DispatchUntilIdle(bool mayOpenMenuLoop = false);
    // DispatchUntilIdle, then keeps the loop running for that long, through the runner.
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

    void SetRunner(Runner* runner) { m_runner = runner; }
    // A modal loop's owner was told that the loop is idle (WM_ENTERIDLE): the script goes on,
    // unless it pumps for a time that has not yet passed.
    static void OnModalIdle();

private:
    static LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Dispatch(MSG* msg);
    void Drain();
    void WaitUntilDue();
    void Script(const std::function<void()>& work, bool mayOpenMenuLoop);
    void ResumeModalLoop(const std::function<void()>& work);
    void WatchModalIdle();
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
    Runner* m_runner = nullptr;
    UINT_PTR m_idleTimer = 0;
    // False while a pump's time runs; a member, as the work that waits for it may be resumed
    // after the pump that started it has returned.
    bool m_pumpDue = true;
};
