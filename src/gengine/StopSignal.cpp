#include "gengine/StopSignal.h"

#include <csignal>
#include <cstring>

namespace {
volatile sig_atomic_t g_requests = 0;

extern "C" void onStopSignal(int)
{
    g_requests = g_requests + 1;
}

void catchOnce(int signalNumber)
{
    struct sigaction action;
    memset(&action, 0, sizeof(action));
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // The handler is reset to the default after the first signal: a second
    // one ends a program that no longer reacts.
    action.sa_flags = SA_RESETHAND;
    sigaction(signalNumber, &action, nullptr);
}
}

void StopSignal::install()
{
    catchOnce(SIGTERM);
    catchOnce(SIGINT);
}

int StopSignal::count()
{
    return g_requests;
}

void StopSignal::request()
{
    g_requests = g_requests + 1;
}
