#pragma once
#include "platform/UrlOpener.h"

namespace hueleaf {

// Opens nothing; accepts exactly what the desktop opener would accept, and refuses (and logs)
// the rest, so tests see the same verdicts.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool OpenUrl(const std::string& url) override;
};

}  // namespace hueleaf
