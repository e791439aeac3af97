#include "testhost/HostSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t s_caught = 0;

// The default action comes back at once, so that a second signal ends the process.
extern "C" void OnSignal(int number)
{
    std::signal(number, SIG_DFL);
    s_caught = number;
}

bool Catch(int number)
{
    return std::signal(number, OnSignal) != SIG_ERR;
}

}  // namespace

bool HostSignals::Install()
{
    return Catch(SIGINT) && Catch(SIGTERM);
}

int HostSignals::Caught()
{
    return s_caught;
}
