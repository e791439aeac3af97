// The host's own keyboard and mouse hooks. Installed before any plugin loads, they sit last in
// the chain and record what the hooks installed later (the extension's) pass on.
#pragma once

#include "platform/win32.h"
#include "testhost/HostLog.h"

class HostHooks {
public:
    explicit HostHooks(HostLog* log);
    ~HostHooks();
    bool Install();

private:
    static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam);

    static HostHooks* s_hooks;
    HostLog* m_log;
    HHOOK m_keyboard = nullptr;
    HHOOK m_mouse = nullptr;
};
