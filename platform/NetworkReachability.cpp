/*
 * Maps a reachability value to the spelling of its enumerator; a value outside the three, such as
 * 3 cast to the type, gives "Unknown".
 */
#include "platform/NetworkReachability.h"

namespace hueleaf {

const char* ReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable: return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    return "Unknown";
}

}  // namespace hueleaf
