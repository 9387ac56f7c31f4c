/*
 * Checks a save, picks an unused path, stores the pixels under it and runs the callback before
 * SaveImage returns.
 */
#include "platform/doubles/RecordingPhotoAlbum.h"

#include "platform/AlbumNames.h"
#include "platform/Log.h"

namespace hueleaf {

void RecordingPhotoAlbum::SaveImage(const RgbImage& image, const std::string& albumName,
                                    const std::string& fileName, SaveCallback done) {
    std::string reason;
    if (!AlbumNames::Accepts(albumName, fileName, reason) || !image.IsValid() || !_succeeds) {
        // Text already in reason is kept; otherwise an invalid image is reported ahead of the
        // told-to-fail switch.
        if (reason.empty()) reason = image.IsValid() ? "told to fail" : "the image is empty or malformed";
        Log::Error("Photo album: cannot save " + fileName + ": " + reason);
        if (done) done(false, "");
        return;
    }
    std::string path;
    for (int attempt = 0;; ++attempt) {
        path = albumName + "/" + AlbumNames::Candidate(fileName, attempt);
        // insert yields false for a taken path, so the loop moves to the next candidate; success
        // also reserves the path.
        if (_paths.insert(path).second) break;
    }
    _saved.push_back({path, image});
    if (done) done(true, path);
}

bool RecordingPhotoAlbum::OpenFolder(const std::string& path) { return _opensFolders && _paths.count(path) != 0; }

}  // namespace hueleaf
