#pragma once
#include <string>

namespace hueleaf {

// Names in the photo album. Album and file names come from game code but end up as paths, so
// they must be single plain path components; a clash with an existing file is resolved by
// numbering ("417.png", then "417-1.png", "417-2.png", ...).
class AlbumNames {
public:
    // True when `name` is a usable single component (no '/', not "." or "..", no control
    // characters, not empty); otherwise false and `reason` says why.
    [[nodiscard]] static bool IsPlainName(const std::string& name, std::string& reason);
    // True when the name ends in ".png" (any case): the only format the savers write.
    [[nodiscard]] static bool IsPng(const std::string& fileName);
    // The name to try at `attempt` (0 gives the name itself).
    [[nodiscard]] static std::string Candidate(const std::string& fileName, int attempt);
    // Both checks above together, with the reason the album refuses the request.
    [[nodiscard]] static bool Accepts(const std::string& albumName, const std::string& fileName, std::string& reason);
};

}  // namespace hueleaf
