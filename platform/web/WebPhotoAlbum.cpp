/*
 * Exports a picture by encoding it to a scratch PNG in the in-memory file system, passing its
 * bytes to the browser as a download, and deleting the scratch file. The callback runs before
 * SaveImage returns.
 */
#include "platform/web/WebPhotoAlbum.h"

#include <emscripten.h>

#include <filesystem>
#include <system_error>

#include "platform/AlbumNames.h"
#include "platform/Log.h"
#include "platform/system/PngFile.h"

namespace hueleaf {

namespace {
// The encoded file is read out of the in-memory file system into a Blob and downloaded.
EM_JS(void, hueleaf_download_file, (const char* path, const char* name), {
    const bytes = FS.readFile(UTF8ToString(path));
    const url = URL.createObjectURL(new Blob([bytes], {type: "image/png"}));
    const link = document.createElement("a");
    link.href = url;
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
});
}  // namespace

void WebPhotoAlbum::SaveImage(const RgbImage& image, const std::string& albumName, const std::string& fileName,
                              SaveCallback done) {
    std::string error;
    const std::string download = albumName + "-" + fileName;
    // Outside the data folder, so the encoded copy never reaches IndexedDB.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "hueleaf-export.png";
    std::error_code ignored;
    // The scratch name is fixed, so a file left by an interrupted export is cleared first; finding
    // none is fine.
    std::filesystem::remove(scratch, ignored);
    // Names are checked first, so a refused one encodes nothing and `error` holds that refusal.
    const bool saved = AlbumNames::Accepts(albumName, fileName, error) &&
                       PngFile::WriteNew(scratch, image, error) == PngFile::Outcome::Written;
    if (saved) {
        hueleaf_download_file(scratch.c_str(), download.c_str());
        Log::Info("Downloaded picture " + download);
    } else {
        Log::Error("Cannot save picture " + fileName + " in album " + albumName + ": " + error);
    }
    // The download no longer needs the file: its bytes were read into the Blob during the call.
    std::filesystem::remove(scratch, ignored);
    if (done) done(saved, saved ? download : std::string());
}

std::string WebPhotoAlbum::PlaceOf(const std::string& path) const { return "In your downloads, " + path; }

}  // namespace hueleaf
