/*
 * Turns each toast into one info line in the log.
 */
#include "platform/system/DesktopToast.h"

#include "platform/Log.h"

namespace hueleaf {

void DesktopToast::ShowToast(const std::string& message) { Log::Info("Toast: " + message); }

}  // namespace hueleaf
