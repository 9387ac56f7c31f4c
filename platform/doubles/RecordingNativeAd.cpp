/*
 * Funnels the five element registrations into one list, in call order, and accepts each.
 */
#include "platform/doubles/RecordingNativeAd.h"

#include "engine/core/GameObject.h"

namespace hueleaf {

bool RecordingNativeAd::Register(const char* part, GameObject& element) {
    Registrations.push_back({part, element.GetName()});
    return true;
}

}  // namespace hueleaf
