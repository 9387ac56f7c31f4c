/*
 * Names a dependency status for display; a value outside the enumeration reads as
 * "UnavailableOther", so it is never mistaken for an available service.
 */
#include "platform/RemoteConfigService.h"

namespace hueleaf {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    }
    return "UnavailableOther";
}

}  // namespace hueleaf
