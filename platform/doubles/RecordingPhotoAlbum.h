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

    [[nodiscard]] bool CanOpenFolder() const override { return _opensFolders; }
    // Opens the folder of a file it saved, when it can open folders at all.
    bool OpenFolder(const std::string& path) override;

    void SetSucceeds(bool succeeds) { _succeeds = succeeds; }
    void SetOpensFolders(bool opens) { _opensFolders = opens; }
    [[nodiscard]] const std::vector<SavedImage>& Saved() const { return _saved; }

private:
    bool _succeeds = true;
    bool _opensFolders = false;
    std::set<std::string> _paths;
    std::vector<SavedImage> _saved;
};

}  // namespace hueleaf
