#pragma once
#include <string>

namespace hueleaf {

// Why an ad request or a show did not work, as an ad SDK reports it.
struct AdError {
    int Code = 0;
    std::string Message;
};

}  // namespace hueleaf
