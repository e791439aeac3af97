// The thread's WH_KEYBOARD and WH_MOUSE hook chains: newest first, CallNextHookEx passes on,
// unhooking during a call is safe.
#pragma once

#include "platform/win32.h"

#include <cstdint>
#include <vector>

namespace standin {
namespace detail {

class HookChain {
public:
    HHOOK install(int kind, HOOKPROC proc, uintptr_t handleValue);
    bool remove(HHOOK hook);
    bool contains(HHOOK hook) const;
    // Calls the chain of that kind from its newest hook; 0 when the chain is empty.
    LRESULT call(int kind, int code, WPARAM wParam, LPARAM lParam);
    // Called by a hook procedure: the next hook after the one running now; 0 at the end.
    LRESULT callNext(int code, WPARAM wParam, LPARAM lParam);
    int count(int kind) const;
    void clear();

private:
    struct Hook {
        uintptr_t handle;
        int kind;
        HOOKPROC proc;
        bool alive;
    };
    // Position in m_hooks of the first live hook of kind at or after start; -1 when none.
    int findFrom(int kind, size_t start) const;
    int indexOf(uintptr_t handle) const;
    LRESULT invoke(int index, int code, WPARAM wParam, LPARAM lParam);
    void purge();

    std::vector<Hook> m_hooks;          // newest first
    std::vector<uintptr_t> m_running;   // handles of the hooks being called, innermost last
};

}  // namespace detail
}  // namespace standin
