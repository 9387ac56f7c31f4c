#pragma once
#include <functional>
#include <string>

namespace hueleaf {

// Where the renderer reports trouble it can live with (a missing sprite file, no font). The
// engine knows no log of its own; the app points this at the platform log. Without a sink the
// lines go to standard error.
class RenderLog {
public:
    using Sink = std::function<void(const std::string& message)>;
    static void SetSink(Sink sink);
    static void Error(const std::string& message);
};

}  // namespace hueleaf
