#include "tools/colouring/SuggestionFile.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace hueleaf::tools {

void SuggestionFile::Write(const std::filesystem::path& file, const std::string& source,
                           const std::vector<std::string>& elements, const Suggestion& suggestion) {
    if (elements.size() != suggestion.Numbers.size())
        throw std::invalid_argument(file.string() + ": the suggestion does not number every region");
    nlohmann::ordered_json palette = nlohmann::ordered_json::array(), regions = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < suggestion.Palette.size(); ++i)
        palette.push_back({{"number", i + 1}, {"group", suggestion.Palette[i].Group}, {"shade", suggestion.Palette[i].Shade}});
    for (std::size_t i = 0; i < elements.size(); ++i)
        regions.push_back({{"element", elements[i]}, {"number", suggestion.Numbers[i]}});
    const nlohmann::ordered_json json = {{"source", source}, {"palette", palette}, {"regions", regions}};
    std::ofstream stream(file);
    stream << json.dump(1) << '\n';
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace hueleaf::tools
