/*
 * Sends every log line first to the current registry's journal and then, depending on its level
 * and one process-wide switch, to stderr. The level helpers all funnel into Write, so an
 * information line kept off stderr is still journaled.
 */
#include "platform/Log.h"

#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "platform/Services.h"

namespace hueleaf {

namespace {
// Atomic, since one thread may flip the switch while others are logging.
std::atomic<bool> g_printInfo{build::kDebugBuild};
}

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
    Services::Current().GetJournal().Record("log", LogLevelName(level), {message});
    if (level != LogLevel::Info || g_printInfo.load()) {
        // One fprintf per line so lines from two threads do not interleave.
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), message.c_str());
    }
}

void Log::SetPrintInfo(bool enabled) { g_printInfo.store(enabled); }

bool Log::PrintsInfo() { return g_printInfo.load(); }

}  // namespace hueleaf
