/*
 * Passes vibration requests to the browser and drops durations of zero or less, because a zero is
 * what Cancel sends to stop a running vibration.
 */
#include "platform/web/WebVibrator.h"

#include <emscripten.h>

namespace hueleaf {

namespace {
EM_JS(void, hueleaf_vibrate, (double milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});
}  // namespace

void WebVibrator::Vibrate(long milliseconds) {
    if (milliseconds > 0) hueleaf_vibrate(static_cast<double>(milliseconds));
}

void WebVibrator::Cancel() { hueleaf_vibrate(0.0); }

}  // namespace hueleaf
