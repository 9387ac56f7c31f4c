#pragma once
#include "platform/Toast.h"

namespace hueleaf {

// Nothing on screen: the journal is the whole record of what was shown.
class RecordingToast final : public Toast {
public:
    void ShowToast(const std::string&) override {}
};

}  // namespace hueleaf
