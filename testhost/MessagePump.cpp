#include "testhost/MessagePump.h"

#include "platform/standin.h"

namespace {

const char kTimerClass[] = "TestHostTimers";

}  // namespace

MessagePump* MessagePump::s_pump = nullptr;

MessagePump::MessagePump()
{
    s_pump = this;
}

MessagePump::~MessagePump()
{
    s_pump = nullptr;
}

// Timers belong to a hidden window of their own, so that they never show in the traffic of the
// main window that tests and the extension watch.
bool MessagePump::Create()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = TimerWindowProc;
    windowClass.lpszClassName = kTimerClass;
    if (!RegisterClassA(&windowClass))
        return false;
    m_timerWindow = CreateWindowExA(0, kTimerClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return m_timerWindow != nullptr;
}

void MessagePump::SetAccelerators(HWND window, HACCEL table)
{
    m_accelWindow = window;
    m_accelerators = table;
}

void MessagePump::Dispatch(MSG* msg)
{
    if (msg->message == WM_QUIT) {
        m_quitSeen = true;
        m_quitCode = static_cast<int>(msg->wParam);
        return;
    }
    bool forHost = m_accelWindow && msg->hwnd &&
                   (msg->hwnd == m_accelWindow || GetAncestor(msg->hwnd, GA_ROOT) == m_accelWindow);
    if (forHost && m_accelerators && TranslateAcceleratorA(m_accelWindow, m_accelerators, msg))
        return;
    TranslateMessage(msg);
    DispatchMessageA(msg);
}

void MessagePump::Drain()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        Dispatch(&msg);
}

// Everything else runs on the caller's own stack, so that a throw from a callback still
// reaches the script's catch.
void MessagePump::Script(const std::function<void()>& work, bool mayOpenMenuLoop)
{
    if (m_runner && m_runner->Holding())
        ResumeModalLoop(work);
    else if (m_runner && mayOpenMenuLoop)
        m_runner->Run(work);
    else
        work();
}

// The loop handles what waits for it and is idle again. A loop that has handled no input since
// it last said so need not send WM_ENTERIDLE again (Wine's does not: a pump with nothing typed
// would never return), so a timer marks that point as well: WM_TIMER is retrieved only when no
// posted or input message waits.
void MessagePump::ResumeModalLoop(const std::function<void()>& work)
{
    WatchModalIdle();
    m_runner->Run(work);
    Cancel(m_idleTimer);
}

void MessagePump::WatchModalIdle()
{
    m_idleTimer = After(0, [this] {
        if (!standin::menu_loop_active())
            return;
        if (m_pumpDue)
            OnModalIdle();
        else
            WatchModalIdle();
    });
}

void MessagePump::DispatchUntilIdle(bool mayOpenMenuLoop)
{
    Script([this] { Drain(); }, mayOpenMenuLoop);
}

// A WM_QUIT ends only Run(); a pump keeps its deadline, and Run() sees the quit later.
void MessagePump::WaitUntilDue()
{
    MSG msg;
    while (!m_pumpDue && !m_stopped && GetMessageA(&msg, nullptr, 0, 0) >= 0)
        Dispatch(&msg);
}

// What the loop delivers may be input that opens the menu loop (a macro's Alt+E), so the pump
// runs through the runner. The wait may end with the modal loop it runs in still open; the next
// dispatch goes on there.
void MessagePump::Pump(DWORD milliseconds)
{
    DispatchUntilIdle(true);
    if (milliseconds == 0)
        return;
    m_pumpDue = false;
    UINT_PTR deadline = After(milliseconds, [this] { m_pumpDue = true; });
    do
        Script([this] { WaitUntilDue(); }, true);
    while (m_runner && !m_pumpDue && !m_stopped);
    Cancel(deadline);
    m_pumpDue = true;
}

void MessagePump::OnModalIdle()
{
    if (s_pump && s_pump->m_runner && s_pump->m_pumpDue)
        s_pump->m_runner->Suspend();
}

int MessagePump::Run()
{
    MSG msg;
    while (!m_quitSeen && !m_stopped && GetMessageA(&msg, nullptr, 0, 0) >= 0)
        Dispatch(&msg);
    return m_quitCode;
}

UINT_PTR MessagePump::After(DWORD milliseconds, std::function<void()> action)
{
    UINT_PTR id = m_nextTimer++;
    m_actions[id] = std::move(action);
    SetTimer(m_timerWindow, id, milliseconds, nullptr);
    return id;
}

void MessagePump::Cancel(UINT_PTR timer)
{
    KillTimer(m_timerWindow, timer);
    m_actions.erase(timer);
}

void MessagePump::OnTimer(UINT_PTR id)
{
    auto found = m_actions.find(id);
    if (found == m_actions.end())
        return;
    std::function<void()> action = std::move(found->second);
    Cancel(id);
    action();
}

LRESULT CALLBACK MessagePump::TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && s_pump) {
        s_pump->OnTimer(wParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
