/*
 * Turns an image file into a numbered picture folder and an entry in the user's catalogue. Import
 * runs two stages: Prepare decodes, segments and builds the masks in memory, and File saves them.
 * File writes under a working name, renames the folder to its number and only then rewrites the
 * list, so a failure on the way takes the folder away again. ClearLeftovers sweeps up working
 * folders that outlived their import.
 */
#include "game/linework/PictureImporter.h"

#include <system_error>

#include "game/content/CatalogueError.h"
#include "game/content/PicturePack.h"
#include "game/content/UserCatalogue.h"
#include "game/linework/LineArtDecoder.h"
#include "game/linework/LineArtError.h"
#include "game/linework/LineArtSegmenter.h"
#include "game/linework/LineArtTemplate.h"
#include "platform/Log.h"

namespace hueleaf {

namespace {

// Removes the folder unless it was handed on.
constexpr const char* kWorkingPrefix = ".import-";

// Owns whatever lies at _path, though it does not create it; an empty _path means nothing is
// owned. Copying is deleted because two owners would each remove the same folder.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::filesystem::path path) : _path(std::move(path)) {
        // Clears what an earlier import may have left under this name, so that old files do not
        // mix with new ones.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The error_code overload does not throw on a file system error, which matters because
        // this can run while another exception unwinds.
        std::error_code error;
        if (!_path.empty()) std::filesystem::remove_all(_path, error);
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    void MoveTo(const std::filesystem::path& place) {
        // A failed rename throws before _path changes, so the destructor still removes the folder
        // under its old name.
        std::filesystem::rename(_path, place);
        _path = place;
    }
    void Keep() { _path.clear(); }

private:
    std::filesystem::path _path;
};

}  // namespace

LineArtRegions PictureImporter::RegionsOf(const LineArtDecoder::Fitted& fitted, const Choices& choices) {
    const int side = std::max(fitted.Page.Width, fitted.Page.Height);
    if (choices.Photo) {
        // The traced page is clean lines, closed everywhere: nothing to judge, no gap to close,
        // and the budget is the detail asked for.
        return LineArtSegmenter::Segment(PhotoTracer::Trace(fitted.Page, choices.Detail),
                                         {.Gap = 1,
                                          .SourceSide = side,
                                          .MostRegions = PhotoTracer::BudgetOf(choices.Detail),
                                          .JoinSmallest = true,
                                          .RefusePhotos = false});
    }
    // The gap depends on both sizes because a small image may have been enlarged: by the rule in
    // LineArtSegmenter.h, a 2048 page from a 512 image gets 24 pixels (six of the image) rather
    // than 8.
    return LineArtSegmenter::Segment(fitted.Page, {.Gap = LineArtSegmenter::GapFor(side, fitted.SourceSide),
                                                   .SourceSide = fitted.SourceSide,
                                                   .MostRegions = LineArtSegmenter::kMostRegions,
                                                   .JoinSmallest = choices.JoinSmallest,
                                                   .RefusePhotos = true});
}

PictureImporter::Prepared PictureImporter::Prepare(const std::filesystem::path& file, const Choices& choices) {
    // The decoder is given the same canvas size that MasksOf uses by default, since the page must
    // fit that canvas.
    const LineArtRegions regions = RegionsOf(LineArtDecoder::Decode(file, LineArtTemplate::kCanvas), choices);
    return {LineArtTemplate::MasksOf(regions), regions.RegionCount};
}

PictureImporter::Imported PictureImporter::Import(const std::filesystem::path& file,
                                                  const std::filesystem::path& userFolder, const Choices& choices) {
    return File(Prepare(file, choices), file, userFolder);
}

// Must not run while File is saving to the same folder: it would delete the working folder in use.
void PictureImporter::ClearLeftovers(const std::filesystem::path& userFolder) {
    std::error_code error;
    // A folder that is missing or cannot be read sets the error, which ends the loop without
    // throwing.
    for (std::filesystem::directory_iterator entry(userFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Matches the prefix only at the start of the name: ".import-7" goes, "7" stays.
        if (entry->path().filename().string().rfind(kWorkingPrefix, 0) != 0) continue;
        // A separate code keeps one failed removal from ending the walk.
        std::error_code removing;
        std::filesystem::remove_all(entry->path(), removing);
        if (removing)
            Log::Error("A half-made picture folder " + entry->path().string() +
                       " could not be removed: " + removing.message());
    }
}

PictureImporter::Imported PictureImporter::File(const Prepared& prepared, const std::filesystem::path& file,
                                                const std::filesystem::path& userFolder) {
    try {
        // Read before anything is written, so an unreadable list stops the import with no folder
        // to undo.
        std::vector<UserCatalogue::Entry> entries = UserCatalogue::Read(userFolder);
        const std::int32_t id = UserCatalogue::NextId(userFolder, entries);
        // Placed inside userFolder so that the later rename stays within one directory:
        // ".import-7" becomes "7".
        TemporaryFolder folder(userFolder / (kWorkingPrefix + std::to_string(id)));
        LineArtTemplate::Write(prepared.Masks, folder.Path(), UserCatalogue::kTemplateName,
                               "mine/" + file.filename().string());
        // The folder takes its final name before the list mentions it, so a failed move leaves no
        // entry without a picture.
        folder.MoveTo(userFolder / std::to_string(id));
        entries.push_back({id, file.filename().string()});
        UserCatalogue::Write(userFolder, entries);
        // Only now is the folder given up; had writing the list thrown, the destructor would have
        // removed it under its final name.
        folder.Keep();
        return {id, prepared.Regions};
    } catch (const std::filesystem::filesystem_error& error) {
        // Uses the error code's message, since what() may also carry the paths involved.
        throw LineArtError(LineArtError::Kind::NotSaved,
                           std::string("the picture cannot be saved: ") + error.code().message());
    } catch (const PicturePackError& error) {
        throw LineArtError(LineArtError::Kind::NotSaved, std::string("the picture cannot be saved: ") + error.what());
    } catch (const CatalogueError& error) {
        throw LineArtError(LineArtError::Kind::NotSaved,
                           std::string("your pictures' list cannot be read: ") + error.what());
    }
}

}  // namespace hueleaf
