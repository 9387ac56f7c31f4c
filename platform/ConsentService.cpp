/*
 * Maps a consent status to text spelled like its enumerator; a value outside the enumerators falls
 * through to "Unknown".
 */
#include "platform/ConsentService.h"

namespace hueleaf {

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

}  // namespace hueleaf
