#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace hueleaf {

// Makes a colourable picture of a PNG, JPEG or SVG file of line art and adds it to the player's
// catalogue (see UserCatalogue). Nothing is half written: the template is made in a hidden
// folder, renamed into place, and only then listed.
class PictureImporter {
public:
    PictureImporter() = delete;

    struct Imported {
        std::int32_t Id = 0;
        int Regions = 0;
    };

    // Throws LineArtError with a message for the player.
    static Imported Import(const std::filesystem::path& file, const std::filesystem::path& userFolder);
};

}  // namespace hueleaf
