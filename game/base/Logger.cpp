/*
 * Builds one log line from a marker, an optional scene-object context and the message, then passes
 * it to the platform log. A single file-wide switch, preset by the build type, decides whether
 * anything is written.
 */
#include "game/base/Logger.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "platform/Log.h"

namespace hueleaf {

namespace {

#ifdef NDEBUG
bool enabled = false;
#else
bool enabled = true;
#endif

// Scene objects are named by their path, so a line says which of several same-named screens spoke.
std::string ContextName(const Object& object) {
    if (const auto* gameObject = dynamic_cast<const GameObject*>(&object)) return gameObject->Path();
    // A component that has no object yet falls through to its plain name.
    if (const auto* component = dynamic_cast<const Component*>(&object); component && component->GetGameObject())
        return component->GetGameObject()->Path() + ":" + component->TypeName();
    return object.GetName();
}

}  // namespace

std::string Logger::Color(const std::string& myStr, const std::string& color) {
    return "<color=" + color + ">" + myStr + "</color>";
}

void Logger::DoLog(LogLevel logFunction, const std::string& prefix, const Object* myObj, const std::string& msg) {
    // Repeated here because direct callers do not pass through the template's check.
    if (!enabled) return;
    std::string line = prefix;
    // A destroyed context is left out. Each part adds a space only when something precedes it, so
    // an empty prefix gives "[path] message".
    if (myObj != nullptr && myObj->IsAlive()) line += (line.empty() ? "[" : " [") + ContextName(*myObj) + "]";
    if (!msg.empty()) line += (line.empty() ? "" : " ") + msg;
    hueleaf::Log::Write(logFunction, line);
}

void Logger::SetEnabled(bool value) { enabled = value; }

bool Logger::IsEnabled() { return enabled; }

}  // namespace hueleaf
