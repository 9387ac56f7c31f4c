/*
 * Sends each message to the installed sink, or to standard error while that sink is empty; setting
 * an empty one brings standard error back.
 */
#include "engine/render/RenderLog.h"

#include <iostream>
#include <utility>

namespace hueleaf {

namespace {
RenderLog::Sink& CurrentSink() {
    static RenderLog::Sink sink;
    return sink;
}
}  // namespace

void RenderLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void RenderLog::Error(const std::string& message) {
    if (const Sink& sink = CurrentSink()) {
        sink(message);
        return;
    }
    std::cerr << message << '\n';
}

}  // namespace hueleaf
