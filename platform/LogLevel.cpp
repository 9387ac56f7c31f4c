/*
 * Turns a log level into the fixed text that journal entries and stderr lines carry.
 */
#include "platform/LogLevel.h"

namespace hueleaf {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "Unknown";
}

}  // namespace hueleaf
