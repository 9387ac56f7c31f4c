// The saved-document reader: any stored text is read or refused with a reason, and what it reads
// is written back to a document that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/data/GameDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using hueleaf::GameData;
    using hueleaf::GameDataJson;
    GameData read;
    std::string problem;
    if (!GameDataJson::Read(std::string(reinterpret_cast<const char*>(data), size), read, problem)) {
        if (problem.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string written = GameDataJson::Write(read);
    GameData again;
    if (!GameDataJson::Read(written, again, problem) || GameDataJson::Write(again) != written) std::abort();
    return 0;
}
