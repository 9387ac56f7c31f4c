#pragma once

#include "engine/ui/Screen.h"

namespace hueleaf::testing {

// The screen at a given size while the object lives, then back at the portrait reference size
// the other tests expect.
class ScreenOfSize {
public:
    ScreenOfSize(int width, int height) { Screen::SetSize(width, height); }
    ~ScreenOfSize() {
        Screen::SetSize(static_cast<int>(Screen::kReferenceWidth), static_cast<int>(Screen::kReferenceHeight));
    }
    ScreenOfSize(const ScreenOfSize&) = delete;
    ScreenOfSize& operator=(const ScreenOfSize&) = delete;
};

}  // namespace hueleaf::testing
