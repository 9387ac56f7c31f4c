#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/base/PictureTheme.h"
#include "game/data/MyWorkData.h"

namespace hueleaf {

// What the lobby hands to the colouring scene and back. Lives in memory for the whole run and is
// never stored: a new launch starts from zero.
struct PersistentData {
    std::int32_t SelectedPictureID = 0;
    bool IsRepaint = false;
    // The live saved work being continued (shared with the saved data), or none.
    std::shared_ptr<MyWorkData> CurrentMyWorkData;
    PictureTheme LastPictureTheme = PictureTheme::All;
    bool IsShowMyWork = false;
    // A short notice from the start-up for the lobby to show once it is up; empty when none.
    std::string StartupNotice;
};

}  // namespace hueleaf
