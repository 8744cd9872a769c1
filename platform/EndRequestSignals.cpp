#include "platform/EndRequestSignals.h"

#include <signal.h>

namespace platform {
namespace {

constexpr int kEndRequestSignals[] = {SIGHUP, SIGTERM, SIGINT};

volatile sig_atomic_t endRequested = 0;

void noteEndRequest(int)
{
    endRequested = 1;
}

} // namespace

void InstallEndRequestSignals()
{
    struct sigaction action {};
    action.sa_handler = &noteEndRequest;
    sigemptyset(&action.sa_mask);
    // A read or write that the signal breaks into goes on.
    action.sa_flags = SA_RESTART;
    for (int signal : kEndRequestSignals)
        sigaction(signal, &action, nullptr);
}

bool EndRequested()
{
    return endRequested != 0;
}

} // namespace platform
