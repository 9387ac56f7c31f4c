#pragma once

namespace hueleaf {

// The clocks of the frame loop: scaled time (frame time x time scale) and real time.
class Time {
public:
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    [[nodiscard]] static double TimeSinceStart();
    [[nodiscard]] static double RealtimeSinceStartup();
    static void SetTimeScale(float scale);
    [[nodiscard]] static long FrameCount();
};

// Frame pacing wishes that the desktop loop honours.
class Application {
public:
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    [[nodiscard]] static int VSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace hueleaf
