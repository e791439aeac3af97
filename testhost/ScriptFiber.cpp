#include "testhost/ScriptFiber.h"

ScriptFiber* ScriptFiber::s_fiber = nullptr;

void ScriptFiber::Start()
{
    s_fiber = this;
    rb_gc_register_address(&m_fiber);
}

// One fiber serves every dispatch: it runs the work handed to it and yields when done.
VALUE ScriptFiber::Body(RB_BLOCK_CALL_FUNC_ARGLIST(yielded, data))
{
    for (;;) {
        s_fiber->m_state = State::kWorking;
        s_fiber->m_work();
        s_fiber->m_state = State::kIdle;
        rb_fiber_yield(0, nullptr);
    }
    return Qnil;
}

bool ScriptFiber::OnFiber() const
{
    return !NIL_P(m_fiber) && rb_fiber_current() == m_fiber;
}

// Work asked for from code the fiber runs itself (a callback during a dispatch) runs at once.
// While a modal loop holds the fiber, the new work is the loop's going on.
void ScriptFiber::Run(const std::function<void()>& work)
{
    if (OnFiber()) {
        work();
        return;
    }
    if (m_state != State::kSuspended)
        m_work = work;
    if (NIL_P(m_fiber))
        m_fiber = rb_fiber_new(Body, Qnil);
    rb_fiber_resume(m_fiber, 0, nullptr);
}

void ScriptFiber::Suspend()
{
    if (!OnFiber() || m_state != State::kWorking)
        return;
    m_state = State::kSuspended;
    rb_fiber_yield(0, nullptr);
    m_state = State::kWorking;
}
