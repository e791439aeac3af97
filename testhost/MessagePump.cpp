#include "testhost/MessagePump.h"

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

void MessagePump::DispatchUntilIdle()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        Dispatch(&msg);
}

void MessagePump::Pump(DWORD milliseconds)
{
    DispatchUntilIdle();
    if (milliseconds == 0)
        return;
    bool due = false;
    UINT_PTR deadline = After(milliseconds, [&due] { due = true; });
    MSG msg;
    // A WM_QUIT ends only Run(); a pump keeps its deadline, and Run() sees the quit later.
    while (!due && !m_stopped && GetMessageA(&msg, nullptr, 0, 0) >= 0)
        Dispatch(&msg);
    Cancel(deadline);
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
