#pragma once
#include <string>

namespace hueleaf {

// A short system notice over the app ("toast").
class Toast {
public:
    virtual ~Toast() = default;
    virtual void ShowToast(const std::string& message) = 0;
};

}  // namespace hueleaf
