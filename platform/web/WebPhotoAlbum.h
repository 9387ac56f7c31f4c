#pragma once
#include "platform/PhotoAlbum.h"

namespace hueleaf {

// Exported pictures are handed to the browser as PNG downloads; the browser picks the folder and
// settles name clashes. The album name becomes the front of the file name ("Hueleaf-leaf.png").
class WebPhotoAlbum final : public PhotoAlbum {
public:
    void SaveImage(const RgbImage& image, const std::string& albumName, const std::string& fileName,
                   SaveCallback done) override;
    // The browser's downloads, under the name it was offered.
    [[nodiscard]] std::string PlaceOf(const std::string& path) const override;
};

}  // namespace hueleaf
