/*
 * Info, Warning and Error funnel into Write, which hands the message to the sink first and then
 * decides about stderr.
 */
#include "platform/Log.h"

#include <atomic>
#include <cstdio>

#include "BuildSettings.h"

namespace hueleaf {

namespace {
std::atomic<bool> g_printInfo{build::kDebugBuild};
std::atomic<Log::Sink> g_sink{nullptr};
}  // namespace

void Log::SetSink(Sink sink) { g_sink.store(sink); }

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
    // Loaded once, so the pointer tested is the one called even if SetSink swaps it meanwhile;
    // null, the initial value, skips the sink.
    if (Sink sink = g_sink.load()) sink(level, message);
    if (level != LogLevel::Info || g_printInfo.load()) {
        // One fprintf per line so lines from two threads do not interleave.
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), message.c_str());
    }
}

// Affects stderr only; the sink still receives information lines.
void Log::SetPrintInfo(bool enabled) { g_printInfo.store(enabled); }

bool Log::PrintsInfo() { return g_printInfo.load(); }

}  // namespace hueleaf
