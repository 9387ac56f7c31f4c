#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/colouring/ColouringSuggester.h"

namespace hueleaf::tools {

// Writes a suggested colouring as the game reads it (SuggestedColouring): the picture it is for,
// the numbered palette (each colour a group id and a shade of it) and each region's number by
// its element, in drawing order.
class SuggestionFile {
public:
    static void Write(const std::filesystem::path& file, const std::string& source,
                      const std::vector<std::string>& elements, const Suggestion& suggestion);
};

}  // namespace hueleaf::tools
