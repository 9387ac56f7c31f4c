#pragma once
#include <filesystem>

#include "platform/PhotoAlbum.h"

namespace hueleaf {

// The photo album on the desktop: <pictures folder>/<album name>/<file name>, PNG. The pictures
// folder is the user's (PicturesFolder) unless the app sets another (--album-dir). A clash with
// an existing file picks the next free name ("417-1.png"); the callback gets the real outcome and
// the real path once the file is on disk.
class DesktopPhotoAlbum final : public PhotoAlbum {
public:
    explicit DesktopPhotoAlbum(std::filesystem::path picturesFolder);
    void SaveImage(const RgbImage& image, const std::string& albumName, const std::string& fileName,
                   SaveCallback done) override;
    // Longest folder PlaceOf writes out whole.
    static constexpr std::size_t kPlaceLength = 36;
    // The folder, with the home folder written "~", long ones cut to their last names.
    [[nodiscard]] std::string PlaceOf(const std::string& path) const override;
    // With xdg-open installed.
    [[nodiscard]] bool CanOpenFolder() const override;
    bool OpenFolder(const std::string& path) override;
    // The folder of `path` when it lies inside `picturesFolder`, else empty.
    [[nodiscard]] static std::filesystem::path FolderInside(const std::filesystem::path& picturesFolder,
                                                            const std::string& path);

private:
    bool Write(const RgbImage& image, const std::filesystem::path& folder, const std::string& fileName,
               std::filesystem::path& written, std::string& error);

    std::filesystem::path _picturesFolder;
};

}  // namespace hueleaf
