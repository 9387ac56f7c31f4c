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
};

}  // namespace hueleaf
