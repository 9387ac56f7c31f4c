#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/linework/LineArtDecoder.h"
#include "game/linework/LineArtRegions.h"
#include "game/linework/LineArtTemplate.h"
#include "game/linework/PhotoTracer.h"

namespace hueleaf {

// How the file is to be read.
struct ImportChoices {
    // A drawing with more areas than can be coloured has its smallest joined into their
    // neighbours instead of being refused.
    bool JoinSmallest = false;
    // The file is a photo: it is made into a colouring page with this much detail.
    bool Photo = false;
    PhotoTracer::Detail Detail = PhotoTracer::Detail::Medium;
};

// Makes a colourable picture of a PNG, JPEG or SVG file of line art (or of a photo, made into a
// colouring page first) and adds it to the player's catalogue (see UserCatalogue). Nothing is
// half written: the template is made in a hidden folder, renamed into place, and only then listed.
class PictureImporter {
public:
    PictureImporter() = delete;

    struct Imported {
        std::int32_t Id = 0;
        int Regions = 0;
    };

    using Choices = ImportChoices;

    // A page's regions, ready to be filed: the slow part of an import (most of a second for a
    // large scan). It touches nothing shared, so it may run on a worker thread.
    struct Prepared {
        LineArtTemplate::Masks Masks;
        int Regions = 0;
    };

    // The regions of a fitted page, as an import makes them. Throws LineArtError.
    [[nodiscard]] static LineArtRegions RegionsOf(const LineArtDecoder::Fitted& fitted, const Choices& choices = {});

    // Each throws LineArtError with a message for the player.
    static Prepared Prepare(const std::filesystem::path& file, const Choices& choices = {});
    // Files the prepared line art of `file` in the player's folder and lists it there.
    static Imported File(const Prepared& prepared, const std::filesystem::path& file,
                         const std::filesystem::path& userFolder);
    // Both, one after the other.
    static Imported Import(const std::filesystem::path& file, const std::filesystem::path& userFolder,
                           const Choices& choices = {});
    // Removes the half-written folders an import killed midway left (".import-N"); at start-up.
    static void ClearLeftovers(const std::filesystem::path& userFolder);
};

}  // namespace hueleaf
