#pragma once
#include <cstdint>
#include <string>

#include "game/base/PictureTheme.h"
#include "game/content/PictureTemplate.h"

namespace hueleaf {

// One picture of the catalogue.
struct PictureConfig {
    // Identity of the picture; saved progress and works are keyed by it.
    std::int32_t ID = 0;
    // The authored picture object; every place that shows the picture makes a copy of it.
    PictureTemplate Template;
    // Changes whenever the template's art does (a hash of its manifest); keys the lobby's kept
    // miniatures.
    std::uint64_t TemplateHash = 0;
    // Ad mark: a new saved entry starts locked, and GetNextPicture passes over it.
    bool IsAds = false;
    PictureTheme Theme = PictureTheme::All;
    // Where the art came from ("princess/castle"), for messages and the contact sheets.
    std::string Source;
};

}  // namespace hueleaf
