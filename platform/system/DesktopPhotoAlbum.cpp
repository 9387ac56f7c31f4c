/*
 * Saves pictures as PNG files in an album folder, describes that folder to the player and opens it
 * in the desktop's file manager. SaveImage checks the names, lets Write find a free file name,
 * then reports through the log and the callback. OpenFolder launches the opener only for a folder
 * that FolderInside accepts.
 */
#include "platform/system/DesktopPhotoAlbum.h"

#include <cstdlib>
#include <system_error>

#include "platform/AlbumNames.h"
#include "platform/Log.h"
#include "platform/system/DetachedProcess.h"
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
    // The names are checked first because Write builds a path from them; a refused name creates no
    // folder. Either step fills the error for the log line below.
    const bool saved = AlbumNames::Accepts(albumName, fileName, error) &&
                       Write(image, _picturesFolder / albumName, fileName, written, error);
    if (saved) {
        Log::Info("Saved picture " + written.string());
    } else {
        Log::Error("Cannot save picture " + fileName + " in album " + albumName + ": " + error);
    }
    if (done) done(saved, saved ? written.string() : std::string());
}

std::string DesktopPhotoAlbum::PlaceOf(const std::string& path) const {
    std::string folder = std::filesystem::path(path).parent_path().string();
    const char* home = std::getenv("HOME");
    const std::string homeFolder = home != nullptr ? home : "";
    // The slash after the home folder keeps "/home/u2" from being shortened when home is
    // "/home/u".
    if (!homeFolder.empty() && folder.rfind(homeFolder + "/", 0) == 0) folder = "~" + folder.substr(homeFolder.size());
    // A long folder keeps its last names, the ones a player recognises, on one line.
    if (folder.size() > kPlaceLength) {
        // The search starts 32 characters from the end, so ".../" plus the rest is at most 35
        // characters. A 50-character folder is searched from index 18. With no slash there, the
        // folder stays whole.
        const std::size_t cut = folder.find('/', folder.size() - kPlaceLength + 4);
        if (cut != std::string::npos) folder = ".../" + folder.substr(cut + 1);
    }
    return "In " + folder;
}

bool DesktopPhotoAlbum::CanOpenFolder() const { return DetachedProcess::FindProgram("xdg-open").has_value(); }

std::filesystem::path DesktopPhotoAlbum::FolderInside(const std::filesystem::path& picturesFolder,
                                                      const std::string& path) {
    if (path.empty() || picturesFolder.empty()) return {};
    std::error_code error;
    const std::filesystem::path root = std::filesystem::absolute(picturesFolder, error).lexically_normal();
    const std::filesystem::path folder = std::filesystem::absolute(path, error).lexically_normal().parent_path();
    // With root "/p", the file "/p/A/x.png" gives "A" and is accepted, while "/p/../q/x.png"
    // normalizes to "/q/x.png", gives "../q" and is refused. A file directly in the root gives "."
    // and passes.
    const std::filesystem::path inside = folder.lexically_relative(root);
    if (error || inside.empty() || *inside.begin() == "..") return {};
    return folder;
}

bool DesktopPhotoAlbum::OpenFolder(const std::string& path) {
    const std::filesystem::path folder = FolderInside(_picturesFolder, path);
    if (folder.empty()) {
        Log::Error("Refused to open the folder of " + path + ": it is not in the album");
        return false;
    }
    // The folder is one argument of its own: no shell ever reads it.
    std::string error;
    if (!DetachedProcess::Launch({"xdg-open", folder.string()}, error)) {
        Log::Error("Cannot open " + folder.string() + ": " + error);
        return false;
    }
    Log::Info("Opened " + folder.string());
    return true;
}

bool DesktopPhotoAlbum::Write(const RgbImage& image, const std::filesystem::path& folder, const std::string& fileName,
                              std::filesystem::path& written, std::string& error) {
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        error = "cannot create " + folder.string() + ": " + folderError.message();
        return false;
    }
    // Only a name clash moves on to the next candidate; another failure ends the loop at once,
    // since a new name would not help.
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const std::filesystem::path path = folder / AlbumNames::Candidate(fileName, attempt);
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
