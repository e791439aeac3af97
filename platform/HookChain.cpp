/*
 * Keeps the hooks of all kinds in one vector, newest first, and runs each procedure through
 * invoke, which holds its handle on the m_running stack meanwhile. callNext reads the top of that
 * stack to find where to go on, so nested calls continue from their own hook. Removal only marks a
 * hook dead, and purge erases dead hooks once the stack is empty.
 */
#include "platform/HookChain.h"

#include <algorithm>

namespace standin {
namespace detail {

HHOOK HookChain::install(int kind, HOOKPROC proc, uintptr_t handleValue)
{
    m_hooks.insert(m_hooks.begin(), Hook{handleValue, kind, proc, true});
    return (HHOOK)handleValue;
}

int HookChain::indexOf(uintptr_t handle) const
{
    for (size_t i = 0; i < m_hooks.size(); ++i)
        if (m_hooks[i].handle == handle) return (int)i;
    return -1;
}

bool HookChain::contains(HHOOK hook) const
{
    int i = indexOf((uintptr_t)hook);
    // A removed hook can still be in the vector as a placeholder, so being found is not enough.
    return i >= 0 && m_hooks[(size_t)i].alive;
}

bool HookChain::remove(HHOOK hook)
{
    int i = indexOf((uintptr_t)hook);
    if (i < 0 || !m_hooks[(size_t)i].alive) return false;
    m_hooks[(size_t)i].alive = false;
    purge();
    return true;
}

int HookChain::findFrom(int kind, size_t start) const
{
    for (size_t i = start; i < m_hooks.size(); ++i)
        if (m_hooks[i].alive && m_hooks[i].kind == kind) return (int)i;
    return -1;
}

LRESULT HookChain::invoke(int index, int code, WPARAM wParam, LPARAM lParam)
{
    // Works on a copy, since the procedure may install a hook and so shift or reallocate the
    // vector.
    Hook h = m_hooks[(size_t)index];
    m_running.push_back(h.handle);
    LRESULT r = h.proc(code, wParam, lParam);
    m_running.pop_back();
    purge();
    return r;
}

LRESULT HookChain::call(int kind, int code, WPARAM wParam, LPARAM lParam)
{
    int i = findFrom(kind, 0);
    return i < 0 ? 0 : invoke(i, code, wParam, lParam);
}

LRESULT HookChain::callNext(int code, WPARAM wParam, LPARAM lParam)
{
    if (m_running.empty()) return 0;
    // Looked up by handle, not by a stored position: if the hook at 0 installs another, it moves
    // to 1 and the search goes on from 2.
    int current = indexOf(m_running.back());
    if (current < 0) return 0;
    int next = findFrom(m_hooks[(size_t)current].kind, (size_t)current + 1);
    return next < 0 ? 0 : invoke(next, code, wParam, lParam);
}

int HookChain::count(int kind) const
{
    return (int)std::count_if(m_hooks.begin(), m_hooks.end(),
                              [kind](const Hook& h) { return h.alive && h.kind == kind; });
}

void HookChain::purge()
{
    // Removed hooks stay as placeholders while any hook runs, so that the chain's positions hold.
    if (!m_running.empty()) return;
    m_hooks.erase(std::remove_if(m_hooks.begin(), m_hooks.end(), [](const Hook& h) { return !h.alive; }),
                  m_hooks.end());
}

void HookChain::clear()
{
    m_hooks.clear();
    m_running.clear();
}

}  // namespace detail
}  // namespace standin
