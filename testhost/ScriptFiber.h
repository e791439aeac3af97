// Runs a script's dispatching on a Ruby fiber of its own. A modal loop of the system that the
// script's input opens (on Windows the menu loop runs inside DefWindowProc until the menu
// closes) tells its owner when it is idle; the fiber is then suspended there and the script
// goes on, so that its next keys reach the open menu from inside the loop, as a user's do. The
// script's next dispatch resumes the loop where it waits.
#pragma once

#include "testhost/MessagePump.h"

#include <ruby.h>

class ScriptFiber : public MessagePump::Runner {
public:
    // Once the interpreter runs; the fiber is made at the first dispatch.
    void Start();

    void Run(const std::function<void()>& work) override;
    void Suspend() override;
    bool Holding() const override { return m_state == State::kSuspended; }

private:
    enum class State { kIdle, kWorking, kSuspended };

    static VALUE Body(RB_BLOCK_CALL_FUNC_ARGLIST(yielded, data));
    bool OnFiber() const;

    static ScriptFiber* s_fiber;
    VALUE m_fiber = Qnil;
    State m_state = State::kIdle;
    std::function<void()> m_work;
};
