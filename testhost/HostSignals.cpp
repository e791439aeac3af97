#include "testhost/HostSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t s_caught = 0;

void OnSignal(int number)
{
    s_caught = number;
}

bool Catch(int number)
{
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // The handler is removed as it runs: a second signal ends the process without waiting.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    return sigaction(number, &action, nullptr) == 0;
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
