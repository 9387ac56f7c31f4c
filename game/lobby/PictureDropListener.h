#pragma once
#include "platform/FileDropListener.h"

namespace hueleaf {

// Imports every file dropped on the window as one of the player's pictures, without holding up
// the game (PictureImportFlow::ImportInBackground).
class PictureDropListener : public FileDropListener {
public:
    void FileDropped(const std::string& path) override;
};

}  // namespace hueleaf
