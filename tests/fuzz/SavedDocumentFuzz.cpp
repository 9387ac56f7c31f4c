// The saved-document readers: any stored text is read or refused with a reason, the same by the
// fast reader as by the tree reader, and what is read is written back to a document that reads
// the same. The fast reader vouches only for texts that are exactly what the writer makes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/data/GameDataJson.h"
#include "game/data/GameDataReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using hueleaf::GameData;
    using hueleaf::GameDataJson;
    using hueleaf::GameDataReader;
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameData read;
    std::string problem;
    const bool readable = GameDataJson::Read(text, read, problem);
    GameData fast;
    std::string fastProblem;
    bool asWritten = false;
    const bool sameReading = GameDataReader::Read(text, fast, fastProblem, &asWritten) == readable && fastProblem == problem;
    // The tree reader takes a zero byte outside a string for the end of the text; the fast reader
    // sees what follows it.
    if (!sameReading && text.find('\0') == std::string::npos) std::abort();
    if (asWritten && GameDataJson::Write(fast) != text) std::abort();
    if (!readable) {
        if (problem.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string written = GameDataJson::Write(read);
    if (sameReading && GameDataJson::Write(fast) != written) std::abort();
    GameData again;
    if (!GameDataJson::Read(written, again, problem) || GameDataJson::Write(again) != written) std::abort();
    return 0;
}
