#include "platform/system/StopSignals.h"

#include <csignal>

namespace hueleaf {

namespace {

volatile std::sig_atomic_t g_received = 0;
// SIGHUP: the terminal the game was started from was closed.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kCount = sizeof kSignals / sizeof kSignals[0];
struct sigaction g_previous[kCount];

extern "C" void OnStopSignal(int signal) { g_received = signal; }

}  // namespace

StopSignals::StopSignals() {
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Reads in progress (a script on standard input) go on; the run looks at the request between
    // frames and lines.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kCount; ++i) sigaction(kSignals[i], &action, &g_previous[i]);
}

StopSignals::~StopSignals() {
    for (int i = 0; i < kCount; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
}

int StopSignals::Received() { return g_received; }

}  // namespace hueleaf
