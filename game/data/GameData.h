#pragma once
#include <memory>
#include <vector>

#include "game/data/MyWorkData.h"
#include "game/data/PictureData.h"

namespace hueleaf {

// All the player's progress: written whole, as one document, on every save. Entries are shared
// objects because screens keep hold of the very entry or work they were given while the lists
// grow, and a work is deleted by identity, not by value.
struct GameData {
    std::vector<std::shared_ptr<PictureData>> PictureDatas;
    // Oldest first.
    std::vector<std::shared_ptr<MyWorkData>> MyWorkDatas;
    bool IsMusicOn = true;
    bool IsSoundOn = true;
    bool IsVibrationOn = false;
    bool IsCompleteTutorial = false;
    bool IsFirstOpen = false;
};

}  // namespace hueleaf
