#pragma once
#include "platform/Toast.h"

namespace hueleaf {

// The desktop has no system toast; the message goes to the log (the journal has it as well).
class DesktopToast final : public Toast {
public:
    void ShowToast(const std::string& message) override;
};

}  // namespace hueleaf
