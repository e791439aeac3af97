// SetWindowsHookExA and friends: WH_KEYBOARD and WH_MOUSE bound to the user-interface thread.
#include "platform/Desktop.h"

namespace standin {

void fail_next_hook(int idHook)
{
    if (idHook >= 0 && idHook < 16) detail::Desktop::get().failNextHook[idHook]++;
}

int hook_count(int idHook) { return detail::Desktop::get().hooks.count(idHook); }
bool injects_hook_faults() { return true; }
bool counts_hooks() { return true; }

}  // namespace standin

using namespace standin::detail;

extern "C" {

HHOOK WINAPI SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId)
{
    Desktop& d = Desktop::get();
    if (idHook != WH_KEYBOARD && idHook != WH_MOUSE) {
        bool known = idHook >= -1 && idHook <= 14;
        fail(known ? ERROR_HOOK_TYPE_NOT_ALLOWED : ERROR_INVALID_HOOK_FILTER);
        return nullptr;
    }
    if (!proc) {
        fail(ERROR_INVALID_FILTER_PROC);
        return nullptr;
    }
    if (threadId != d.threadId) {
        fail(threadId == 0 ? ERROR_HOOK_TYPE_NOT_ALLOWED : ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (d.failNextHook[idHook] > 0) {
        d.failNextHook[idHook]--;
        fail(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return d.hooks.install(idHook, proc, d.newHandle());
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hook)
{
    if (!Desktop::get().hooks.remove(hook)) {
        fail(ERROR_INVALID_HOOK_HANDLE);
        return FALSE;
    }
    return TRUE;
}

LRESULT WINAPI CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    // As on Windows, the hook handle is not needed: the chain continues after the running hook.
    return Desktop::get().hooks.callNext(code, wParam, lParam);
}

}  // extern "C"
