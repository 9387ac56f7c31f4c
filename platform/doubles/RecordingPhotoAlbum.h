#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/PhotoAlbum.h"

namespace hueleaf {

// Keeps saved images in memory so tests can look at the pixels. Follows the desktop saver's
// rules for names (a clash gets a free name, a name that is not a plain ".png" file fails) and
// reports "<album>/<name>" as the path. Can be told to fail.
class RecordingPhotoAlbum final : public PhotoAlbum {
public:
    struct SavedImage {
        std::string Path;
        RgbImage Image;
    };

    void SaveImage(const RgbImage& image, const std::string& albumName, const std::string& fileName,
                   SaveCallback done) override;

    void SetSucceeds(bool succeeds) { _succeeds = succeeds; }
    [[nodiscard]] const std::vector<SavedImage>& Saved() const { return _saved; }

private:
    bool _succeeds = true;
    std::set<std::string> _paths;
    std::vector<SavedImage> _saved;
};

}  // namespace hueleaf
