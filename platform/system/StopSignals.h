#pragma once

namespace hueleaf {

// SIGTERM, SIGINT and SIGHUP, caught while an instance lives: instead of ending the process on the spot
// (and with it the colouring not yet stored), they ask the run to stop, and the run ends the way
// closing the window ends it. The handlers in place before are put back afterwards.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the run to stop, or 0.
    [[nodiscard]] static int Received();
};

}  // namespace hueleaf
