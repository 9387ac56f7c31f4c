#pragma once
#include <cstdint>
#include <vector>

#include "game/content/ConfigCollection.h"
#include "game/content/PictureConfig.h"

namespace hueleaf {

// The picture catalogue, in gallery order.
class PictureConfigCollection : public ConfigCollection {
public:
    std::vector<PictureConfig> Configs;

    // The first entry with that ID; none (and "No book found!" in the error log) when absent.
    [[nodiscard]] const PictureConfig* GetPicture(std::int32_t bookId) const;
    // The next picture that is not ad-marked after `bookId`; past the end, a random one that is
    // not ad-marked (possibly `bookId` itself). None when every entry is ad-marked.
    // The random draw uses the run's random source, so a seeded run repeats it.
    [[nodiscard]] const PictureConfig* GetNextPicture(std::int32_t bookId) const;
};

}  // namespace hueleaf
