#pragma once
#include <optional>

#include "game/base/PictureTheme.h"

namespace hueleaf {

// Where the player was in the lobby, so that a lobby built again within the run opens there
// rather than on home: back from a picture on the picture-select screen (its panel and filter
// chosen as always, by the hand-over record), after a deletion on the very filter it was made
// from; each list where the player left it. Lives in memory only, beside the hand-over record.
struct LobbyPlace {
    // The next lobby opens on the picture-select screen (read once, by the lobby's layout).
    bool OpenPictureSelect = false;
    // The next lobby's gallery shows GalleryTheme again after the screen's first show, instead of
    // every theme (read once, by that show).
    bool KeepGalleryTheme = false;
    // The gallery's filter when last seen, and how far each list was scrolled then (0 bottom to 1
    // top); the gallery's position belongs to that filter, none once the filter changed.
    PictureTheme GalleryTheme = PictureTheme::All;
    std::optional<float> GalleryScroll;
    std::optional<float> MyWorkScroll;
};

}  // namespace hueleaf
