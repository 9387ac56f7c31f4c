/*
 * Writes a suggestion as JSON whose outer layout is set by hand, while the library dumps each
 * value and so takes care of quoting and escaping. The ordered type keeps keys as they are listed.
 * Counts are compared before the file is opened, so a mismatch leaves an existing file untouched.
 */
#include "tools/colouring/SuggestionFile.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace hueleaf::tools {

namespace {

// One entry a line, so a suggestion reads (and diffs) region by region.
std::string List(const std::vector<nlohmann::ordered_json>& entries) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < entries.size(); ++i) text += "  " + entries[i].dump() + (i + 1 < entries.size() ? ",\n" : "\n");
    return text + " ]";
}

}  // namespace

void SuggestionFile::Write(const std::filesystem::path& file, const std::string& source,
                           const std::vector<std::string>& elements, const Suggestion& suggestion) {
    if (elements.size() != suggestion.Numbers.size())
        throw std::invalid_argument(file.string() + ": the suggestion does not number every region");
    std::vector<nlohmann::ordered_json> palette, regions;
    // Palette numbers start at 1, matching the values in Numbers.
    for (std::size_t i = 0; i < suggestion.Palette.size(); ++i)
        palette.push_back({{"number", i + 1}, {"group", suggestion.Palette[i].Group}, {"shade", suggestion.Palette[i].Shade}});
    for (std::size_t i = 0; i < elements.size(); ++i)
        regions.push_back({{"element", elements[i]}, {"number", suggestion.Numbers[i]}});
    std::ofstream stream(file);
    stream << "{\n \"source\": " << nlohmann::ordered_json(source).dump() << ",\n \"palette\": " << List(palette)
           << ",\n \"regions\": " << List(regions) << "\n}\n";
    // A failed open also ends here, because writes to a failed stream do nothing.
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace hueleaf::tools
