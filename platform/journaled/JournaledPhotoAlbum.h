#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/PhotoAlbum.h"

namespace hueleaf {

// Journals the request (album, file name, width, height) and, when the saver reports, the
// outcome as "SaveImageResult" (success, path).
class JournaledPhotoAlbum final : public PhotoAlbum {
public:
    JournaledPhotoAlbum(std::unique_ptr<PhotoAlbum> inner, Journal& journal);
    void SaveImage(const RgbImage& image, const std::string& albumName, const std::string& fileName,
                   SaveCallback done) override;
    [[nodiscard]] std::string PlaceOf(const std::string& path) const override;
    [[nodiscard]] bool CanOpenFolder() const override;
    // Journaled as "OpenFolder" (path, opened).
    bool OpenFolder(const std::string& path) override;

private:
    std::unique_ptr<PhotoAlbum> _inner;
    Journal& _journal;
};

}  // namespace hueleaf
