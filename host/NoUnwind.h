// Hook and window procedures run beneath the host's own frames, which no C++ exception may
// unwind (Ruby's exceptions are caught where Ruby is called).
#pragma once

// Whether the procedure takes the message; an exception counts as not taken, so the message
// still goes on to the host.
template <typename Test>
bool TakenWithoutUnwinding(const Test& test)
{
    try {
        return test();
    } catch (...) {
        return false;
    }
}
