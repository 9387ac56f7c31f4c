/*
 * Writes a picture into an album folder under the first candidate name that is not yet taken.
 * SaveImage checks the names, lets Write create the folder and the file, logs the outcome and then
 * runs the callback, all before it returns. One `error` string is handed through these steps and
 * ends up in the log.
 */
#include "platform/system/DesktopPhotoAlbum.h"

#include <system_error>

#include "platform/AlbumNames.h"
#include "platform/Log.h"
#include "platform/system/PngFile.h"

namespace hueleaf {

namespace {
// Far more than the album's 999 numbers can clash; a bound keeps a broken folder from spinning.
constexpr int kMaxAttempts = 10000;
}

DesktopPhotoAlbum::DesktopPhotoAlbum(std::filesystem::path picturesFolder)
    : _picturesFolder(std::move(picturesFolder)) {}

void DesktopPhotoAlbum::SaveImage(const RgbImage& image, const std::string& albumName, const std::string& fileName,
                                  SaveCallback done) {
    std::string error;
    std::filesystem::path written;
    // The && keeps a refused album or file name from reaching Write, so no folder is made for it.
    const bool saved = AlbumNames::Accepts(albumName, fileName, error) &&
                       Write(image, _picturesFolder / albumName, fileName, written, error);
    if (saved) {
        Log::Info("Saved picture " + written.string());
    } else {
        Log::Error("Cannot save picture " + fileName + " in album " + albumName + ": " + error);
    }
    // On failure the callback gets an empty path; the reason goes to the log alone.
    if (done) done(saved, saved ? written.string() : std::string());
}

bool DesktopPhotoAlbum::Write(const RgbImage& image, const std::filesystem::path& folder, const std::string& fileName,
                              std::filesystem::path& written, std::string& error) {
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    // A folder that already exists is no error here.
    if (folderError) {
        error = "cannot create " + folder.string() + ": " + folderError.message();
        return false;
    }
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const std::filesystem::path path = folder / AlbumNames::Candidate(fileName, attempt);
        // Only a taken name leads to another attempt; a real failure ends the loop at once. The
        // `continue` inside the switch moves the for loop on.
        switch (PngFile::WriteNew(path, image, error)) {
            case PngFile::Outcome::Written: written = path; return true;
            case PngFile::Outcome::AlreadyExists: continue;
            case PngFile::Outcome::Failed: error = path.string() + ": " + error; return false;
        }
    }
    error = "no free file name in " + folder.string();
    return false;
}

}  // namespace hueleaf
