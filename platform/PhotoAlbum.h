#pragma once
#include <functional>
#include <string>

#include "platform/RgbImage.h"

namespace hueleaf {

// Saves an image into a named album of the device's photo library. A name ending in ".png" is
// stored as PNG. An existing file is never replaced: on a clash the saver picks a free name. The
// callback reports whether the file was really written and the path it was written to (empty on
// failure); it may run before SaveImage returns.
class PhotoAlbum {
public:
    using SaveCallback = std::function<void(bool success, const std::string& path)>;
    virtual ~PhotoAlbum() = default;
    virtual void SaveImage(const RgbImage& image, const std::string& albumName, const std::string& fileName,
                           SaveCallback done) = 0;
    // Where the player finds a file this album saved at `path`, in words ("In ~/Pictures/...").
    [[nodiscard]] virtual std::string PlaceOf(const std::string& path) const { return "In " + path; }
    // Whether OpenFolder can show a folder here (a desktop with a file manager).
    [[nodiscard]] virtual bool CanOpenFolder() const { return false; }
    // Shows the folder holding `path`, a file this album saved, in the system's file manager.
    // Anything outside the album's own folder is refused. False when nothing was opened.
    virtual bool OpenFolder(const std::string& path) {
        (void)path;
        return false;
    }
};

}  // namespace hueleaf
