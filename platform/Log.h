#pragma once
#include <string>

#include "platform/LogLevel.h"

namespace hueleaf {

// The diagnostic log. Every line goes to the sink, which Services points at its journal (service
// "log", call "Info"/"Warning"/"Error", the text as the one argument), so the log needs nothing
// above it. Errors and warnings are also printed to stderr always; information lines only when
// printing is switched on (debug builds by default, the app's --log flag). The game's Logger and
// the engine's error log both write here.
class Log {
public:
    // A plain function, swapped atomically: threads (the ad network, the uploader) log while the
    // main thread makes its registries.
    using Sink = void (*)(LogLevel level, const std::string& message);
    static void SetSink(Sink sink);

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    // Whether information lines go to stderr as well.
    static void SetPrintInfo(bool enabled);
    [[nodiscard]] static bool PrintsInfo();
};

}  // namespace hueleaf
