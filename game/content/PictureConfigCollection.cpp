/*
 * Looks pictures up by walking Configs from the front; the pointers returned lead into that
 * vector, so they hold only until it is changed or destroyed.
 */
#include "game/content/PictureConfigCollection.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

const PictureConfig* PictureConfigCollection::GetPicture(std::int32_t bookId) const {
    for (const auto& config : Configs)
        if (config.ID == bookId) return &config;
    Log::Error("No book found!");
    return nullptr;
}

const PictureConfig* PictureConfigCollection::GetNextPicture(std::int32_t bookId) const {
    const auto current = std::find_if(Configs.begin(), Configs.end(),
                                      [bookId](const PictureConfig& c) { return c.ID == bookId; });
    // Not found: the scan starts at the first entry.
    const auto after = current == Configs.end() ? Configs.begin() : current + 1;
    // With IDs 1, 2, 3 and only 2 ad-marked, 1 leads to 3, while 3 starts at the end, finds
    // nothing and goes on to the draw.
    const auto next = std::find_if(after, Configs.end(), [](const PictureConfig& c) { return !c.IsAds; });
    if (next != Configs.end()) return &*next;
    // The random draw below only ends if some entry is free to offer.
    if (std::all_of(Configs.begin(), Configs.end(), [](const PictureConfig& c) { return c.IsAds; })) return nullptr;
    // Configs is not empty here: all_of also holds for an empty list, which has returned already.
    Device& device = Services::Current().DeviceInfo();
    const int count = static_cast<int>(Configs.size());
    for (;;) {
        const PictureConfig& drawn = Configs[static_cast<std::size_t>(device.RandomRange(0, count))];
        if (!drawn.IsAds) return &drawn;
    }
}

}  // namespace hueleaf
