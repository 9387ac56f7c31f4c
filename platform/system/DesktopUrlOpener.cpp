/*
 * Checks an address against UrlPolicy before handing it to DetachedProcess; `reason` carries the
 * refusal or the launch error into the log. True means that the opener program was executed, not
 * that a page was shown.
 */
#include "platform/system/DesktopUrlOpener.h"

#include "platform/Log.h"
#include "platform/UrlPolicy.h"
#include "platform/system/DetachedProcess.h"

namespace hueleaf {

DesktopUrlOpener::DesktopUrlOpener(std::string program) : _program(std::move(program)) {}

bool DesktopUrlOpener::OpenUrl(const std::string& url) {
    std::string reason;
    if (!UrlPolicy::IsOpenable(url, reason)) {
        Log::Error("Refused to open \"" + url + "\": " + reason);
        return false;
    }
    if (!DetachedProcess::Launch({_program, url}, reason)) {
        Log::Error("Cannot open " + url + ": " + reason);
        return false;
    }
    Log::Info("Opened " + url + " with " + _program);
    return true;
}

}  // namespace hueleaf
