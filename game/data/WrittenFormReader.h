#pragma once
#include <string_view>

#include "game/data/GameData.h"

namespace hueleaf {

// Reads the stored document when it is byte for byte what GameDataJson::Write makes, which it is
// at every start-up but the first after an update or a hand edit. Such a text has no spaces, no
// escapes, its keys in the writer's order and its numbers in their shortest spelling, so it can be
// read by walking the writer's own layout, several times faster than any JSON parser. Any other
// text is refused at its first byte out of that layout, and the general reader takes it.
class WrittenFormReader {
public:
    // True when `text` is GameDataJson::Write(data) for the data it then holds; `data` is left as
    // it was otherwise.
    [[nodiscard]] static bool Read(std::string_view text, GameData& data);
};

}  // namespace hueleaf
