/*
 * Gives the preset answer for every intent, logging an error when that answer is failure.
 */
#include "platform/doubles/RecordingActivityBridge.h"

#include "platform/Log.h"

namespace hueleaf {

bool RecordingActivityBridge::StartActivity(const std::string& intentAction) {
    if (!_succeeds) Log::Error("Cannot start an activity for " + intentAction);
    return _succeeds;
}

}  // namespace hueleaf
