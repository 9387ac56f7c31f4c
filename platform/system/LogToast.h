#pragma once
#include "platform/Toast.h"

namespace hueleaf {

// Neither the desktop nor the browser has a system toast; the message goes to the log (the
// journal has it as well).
class LogToast final : public Toast {
public:
    void ShowToast(const std::string& message) override;
};

}  // namespace hueleaf
