/*
 * Turns each toast into one info log line prefixed "Toast: ".
 */
#include "platform/system/LogToast.h"

#include "platform/Log.h"

namespace hueleaf {

void LogToast::ShowToast(const std::string& message) { Log::Info("Toast: " + message); }

}  // namespace hueleaf
