/*
 * Translates the store's review result codes, success included, to text; a code outside the four,
 * such as 4, gives "Unknown".
 */
#include "platform/StoreReview.h"

namespace hueleaf {

const char* ReviewErrorName(ReviewErrorCode error) {
    switch (error) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::Unavailable: return "Unavailable";
        case ReviewErrorCode::RequestFailed: return "RequestFailed";
        case ReviewErrorCode::LaunchFailed: return "LaunchFailed";
    }
    return "Unknown";
}

}  // namespace hueleaf
