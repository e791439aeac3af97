// SIGINT and SIGTERM end the host as closing its main window does: the window closes, the loop
// ends, the interpreter runs its clean-up (at_exit handlers, finalisers), and the process exits
// with 128 plus the signal's number (130, 143). The handler only notes the signal; the host acts
// on it in its own loop, which looks for it every few milliseconds, and every TestHost call made
// after it raises SystemExit with that status, so that a script ends as well. Ruby code that
// waits without calling the host sees the signal at its next call. A second signal of the same
// kind ends the process at once, as without the handler.
#pragma once

class HostSignals {
public:
    // After the interpreter has started, which installs handlers of its own.
    static bool Install();
    // The signal that asked the host to end, 0 while none did.
    static int Caught();
    static int ExitStatus() { return 128 + Caught(); }
};
