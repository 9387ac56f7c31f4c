/*
 * Leaves the verdict to UrlPolicy and logs the reason for a refusal; an accepted address leaves no
 * log line here.
 */
#include "platform/doubles/RecordingUrlOpener.h"

#include "platform/Log.h"
#include "platform/UrlPolicy.h"

namespace hueleaf {

bool RecordingUrlOpener::OpenUrl(const std::string& url) {
    std::string reason;
    if (UrlPolicy::IsOpenable(url, reason)) return true;
    Log::Error("Refused to open \"" + url + "\": " + reason);
    return false;
}

}  // namespace hueleaf
