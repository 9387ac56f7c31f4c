/*
 * Reads the colour groups from JSON in file order, turning each shade into a packed 0xRRGGBB
 * number.
 */
#include "tools/colouring/ColourGroupFile.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace hueleaf::tools {

namespace {

std::uint32_t Hex(const std::string& text) {
    // Checked before stoul, which would accept a sign, leading spaces or a "0x" prefix and stop
    // quietly at the first bad character.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::out_of_range("\"" + text + "\" is not a RRGGBB colour");
    return static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
}

}  // namespace

std::vector<ColourGroup> ColourGroupFile::Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        const nlohmann::json json = nlohmann::json::parse(stream);
        std::vector<ColourGroup> groups;
        for (const auto& entry : json.at("groups")) {
            ColourGroup group{entry.at("ID").get<int>(), entry.at("ColorName").get<std::string>(),
                              entry.value("Type", std::string("Normal")), {}};
            for (const auto& shade : entry.at("VariantColors")) group.Shades.push_back(Hex(shade.get<std::string>()));
            groups.push_back(std::move(group));
        }
        return groups;
    } catch (const std::exception& error) {
        // Syntax errors, absent keys, wrong types and bad shades all arrive here and leave as one
        // exception type that names the file.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace hueleaf::tools
