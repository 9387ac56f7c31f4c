#include "platform/web/WebPhotoAlbum.h"

#include <emscripten.h>

#include <filesystem>
#include <system_error>

#include "platform/AlbumNames.h"
#include "platform/Log.h"
#include "platform/system/PngFile.h"

namespace hueleaf {

namespace {
// The encoded file is read out of the in-memory file system and handed to the system's share
// sheet where the browser shares files (a phone: the player picks the gallery, a chat ...), else
// downloaded. A share the player cancels is theirs to cancel; one the browser refuses (no recent
// tap, say) falls back to the download.
EM_JS(void, hueleaf_share_or_download_file, (const char* path, const char* name, const char* title), {
    const bytes = FS.readFile(UTF8ToString(path));
    const fileName = UTF8ToString(name);
    const blob = new Blob([bytes], {type: "image/png"});
    const download = () => {
        const url = URL.createObjectURL(blob);
        const link = document.createElement("a");
        link.href = url;
        link.download = fileName;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    };
    const file = typeof File === "function" ? new File([blob], fileName, {type: "image/png"}) : null;
    if (file && navigator.canShare && navigator.share && navigator.canShare({files: [file]})) {
        navigator.share({files: [file], title: UTF8ToString(title)}).catch((error) => {
            if (error && error.name === "AbortError") return;
            download();
        });
        return;
    }
    download();
});
}  // namespace

void WebPhotoAlbum::SaveImage(const RgbImage& image, const std::string& albumName, const std::string& fileName,
                              SaveCallback done) {
    std::string error;
    // Outside the data folder, so the encoded copy never reaches IndexedDB.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "hueleaf-export.png";
    std::error_code ignored;
    std::filesystem::remove(scratch, ignored);
    const bool saved = AlbumNames::Accepts(albumName, fileName, error) &&
                       PngFile::WriteNew(scratch, image, error) == PngFile::Outcome::Written;
    if (saved) {
        hueleaf_share_or_download_file(scratch.c_str(), fileName.c_str(), albumName.c_str());
        Log::Info("Shared or downloaded picture " + fileName + " of album " + albumName);
    } else {
        Log::Error("Cannot save picture " + fileName + " in album " + albumName + ": " + error);
    }
    std::filesystem::remove(scratch, ignored);
    if (done) done(saved, saved ? albumName + "/" + fileName : std::string());
}

std::string WebPhotoAlbum::PlaceOf(const std::string& path) const { return "In your downloads, " + path; }

}  // namespace hueleaf
