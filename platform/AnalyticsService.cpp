/*
 * Maps a consent value to fixed lower-case text; a value outside the enumerators reads as
 * "pending".
 */
#include "platform/AnalyticsService.h"

namespace hueleaf {

const char* UsageConsentName(UsageConsent consent) {
    switch (consent) {
        case UsageConsent::Pending: return "pending";
        case UsageConsent::Allowed: return "allowed";
        case UsageConsent::Refused: return "refused";
    }
    return "pending";
}

}  // namespace hueleaf
