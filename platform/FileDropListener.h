#pragma once
#include <string>

namespace hueleaf {

// Told of each file the player drops on the game's window.
class FileDropListener {
public:
    virtual ~FileDropListener() = default;
    virtual void FileDropped(const std::string& path) = 0;
};

}  // namespace hueleaf
