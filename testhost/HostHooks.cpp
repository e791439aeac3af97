#include "testhost/HostHooks.h"

HostHooks* HostHooks::s_hooks = nullptr;

HostHooks::HostHooks(HostLog* log) : m_log(log)
{
    s_hooks = this;
}

HostHooks::~HostHooks()
{
    if (m_keyboard)
        UnhookWindowsHookEx(m_keyboard);
    if (m_mouse)
        UnhookWindowsHookEx(m_mouse);
    s_hooks = nullptr;
}

bool HostHooks::Install()
{
    DWORD thread = GetCurrentThreadId();
    m_keyboard = SetWindowsHookExA(WH_KEYBOARD, KeyboardProc, nullptr, thread);
    m_mouse = SetWindowsHookExA(WH_MOUSE, MouseProc, nullptr, thread);
    return m_keyboard && m_mouse;
}

LRESULT CALLBACK HostHooks::KeyboardProc(int code, WPARAM wParam, LPARAM lParam)
{
    s_hooks->m_log->m_keyboardHook.push_back({code, wParam, lParam});
    return CallNextHookEx(s_hooks->m_keyboard, code, wParam, lParam);
}

LRESULT CALLBACK HostHooks::MouseProc(int code, WPARAM wParam, LPARAM lParam)
{
    const MOUSEHOOKSTRUCT* data = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    s_hooks->m_log->m_mouseHook.push_back({code, wParam, data ? data->pt : POINT{0, 0}});
    return CallNextHookEx(s_hooks->m_mouse, code, wParam, lParam);
}
