#pragma once
#include <chrono>
#include <fstream>
#include <string>

namespace hueleaf {

// The wall time of every frame of a headless run, written as CSV (`frame,wall_ms`, one row per
// frame as it ends), so a scripted session can be profiled frame by frame.
class FrameTimeLog {
public:
    // Opens (and truncates) the file; check Good() before use.
    explicit FrameTimeLog(const std::string& file);

    [[nodiscard]] bool Good() const { return _out.good(); }
    // Times one frame: `run` is the frame.
    template <class Run>
    void Time(Run&& run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        Write(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

private:
    void Write(double milliseconds);

    std::ofstream _out;
    long long _frames = 0;
};

}  // namespace hueleaf
