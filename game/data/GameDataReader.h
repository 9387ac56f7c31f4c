#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "game/data/GameData.h"

namespace hueleaf {

// The fast reader of the stored document: the writer's own text is walked by WrittenFormReader,
// any other goes through one pass of simdjson's on-demand parser, straight into the records, with
// no tree in between. It accepts and refuses exactly what GameDataJson::Read
// (the tree reader it is tested against) does, with the same problem texts:
// - text that is not JSON (anywhere, also under keys the game does not know) is "not valid JSON";
//   a leading UTF-8 byte-order mark is skipped;
// - the document must be an object; a missing key keeps its field's default, an unknown key is
//   ignored, and of a key given twice the last one counts;
// - a value of the wrong kind (a text for a number, a number outside 32 bits, a fraction, a list
//   that is not a list, an entry that is not an object) makes the whole document unreadable; the
//   first problem is named in the order the fields are read, not the order they are written in.
class GameDataReader {
public:
    // False when `text` is not a readable document; `problem` then says what is wrong and where,
    // and `data` is left as it was. When the document is read and `asWritten` is given, it is set
    // to whether `text` is byte for byte GameDataJson::Write of what was read (false is also
    // given for a few such texts the reader cannot vouch for cheaply).
    // A text with kSpareBytes of capacity left after it is parsed where it lies; any other is
    // first copied into a buffer with that room.
    [[nodiscard]] static bool Read(const std::string& text, GameData& data, std::string& problem,
                                   bool* asWritten = nullptr);
    static constexpr std::size_t kSpareBytes = 64;

private:
    // `text` has kSpareBytes readable bytes after its end.
    [[nodiscard]] static bool ReadPadded(std::string_view text, GameData& data, std::string& problem,
                                         bool* asWritten);
};

}  // namespace hueleaf
