#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "game/data/GameData.h"

namespace hueleaf {

// The stored form of GameData: one compact JSON line, every record an object with its fields in
// declaration order, enumerations as numbers.
//
// Reading is forgiving about shape and strict about kinds: a missing key keeps its field's
// default and an unknown key is ignored, but a value of the wrong kind (a text where a number
// belongs, a number outside 32 bits, a list that is not a list) makes the whole document
// unreadable. Keeping a default for just that field would look harmless, yet the next save would
// then quietly rewrite the player's data without it; refusing lets the caller keep the original.
// For the same reason a non-empty object with none of the document's keys is unreadable, and so
// is a document nested deeper than kMaxNesting (ours nests five deep).
class GameDataJson {
public:
    static constexpr std::size_t kMaxNesting = 64;

    [[nodiscard]] static std::string Write(const GameData& data);
    // Write(data).size(), without making the text.
    [[nodiscard]] static std::size_t WrittenSize(const GameData& data);
    // False when `text` is not a readable document; `problem` then says what is wrong and where
    // (e.g. "MyWorkDatas[2].LayerDatas[0].ID is a string, not a 32-bit integer") and `data` is
    // left as it was.
    [[nodiscard]] static bool Read(const std::string& text, GameData& data, std::string& problem);
    // How deep lists and objects nest in `text`, counted without parsing it.
    [[nodiscard]] static std::size_t NestingDepth(std::string_view text);
};

}  // namespace hueleaf
