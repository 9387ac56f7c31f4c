#pragma once
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "platform/LogLevel.h"

namespace hueleaf {

// The game's own diagnostic lines, with a coloured marker per kind. Silent unless switched on
// (debug builds, or the app's --log flag), so release players never pay for them; the engine's
// plain error log does not go through here and is always written.
// Any argument that is a scene object (pointer to an Object) names the line's context.
class Logger {
public:
    template <class... Args>
    static void Log(const Args&... msg) { Write(LogLevel::Info, "", msg...); }
    template <class... Args>
    static void LogDetail(const Args&... msg) { Write(LogLevel::Info, Color("➤", "blue"), msg...); }
    template <class... Args>
    static void LogError(const Args&... msg) { Write(LogLevel::Error, Color("<!>", "red"), msg...); }
    template <class... Args>
    static void LogWarning(const Args&... msg) { Write(LogLevel::Warning, Color("⚠️", "yellow"), msg...); }
    template <class... Args>
    static void LogSuccess(const Args&... msg) { Write(LogLevel::Info, Color("☻", "green"), msg...); }

    // Rich-text colour markup around `myStr`.
    [[nodiscard]] static std::string Color(const std::string& myStr, const std::string& color);

    // The one place a line is written; does nothing while logging is off.
    static void DoLog(LogLevel logFunction, const std::string& prefix, const Object* myObj, const std::string& msg);

    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool IsEnabled();

private:
    template <class... Args>
    static void Write(LogLevel level, const std::string& prefix, const Args&... msg) {
        if (!IsEnabled()) return;
        const Object* context = nullptr;
        std::ostringstream line;
        (Append(line, context, msg), ...);
        DoLog(level, prefix, context, line.str());
    }
    template <class T>
    static void Append(std::ostringstream& line, const Object*& context, const T& value) {
        if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
            if (context == nullptr) context = value;
        } else {
            if (line.tellp() > 0) line << ' ';
            line << value;
        }
    }
};

}  // namespace hueleaf
