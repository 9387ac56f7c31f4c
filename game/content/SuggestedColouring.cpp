/*
 * Reads a picture's suggested colouring from JSON and turns it into a palette and one palette
 * number per region, or throws. Read checks the file's size, parses it and matches its source with
 * the manifest's, then has ReadPalette resolve the colours against the groups and ReadNumbers
 * match the regions against the manifest. The palette goes first because its size bounds the
 * region numbers. The helpers throw std::out_of_range with just the place and the problem; Read
 * turns that, and the JSON library's own exceptions, into a CatalogueError that starts with the
 * file.
 */
#include "game/content/SuggestedColouring.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "game/content/CatalogueError.h"

namespace hueleaf {

namespace {

using Json = nlohmann::json;

// A field that must be a whole number, with where it is for the message.
int WholeNumber(const Json& object, const char* key, const std::string& where) {
    // A missing key makes at() throw the JSON library's exception, which Read catches apart from
    // std::out_of_range.
    const Json& value = object.at(key);
    if (!value.is_number_integer()) throw std::out_of_range(where + " \"" + key + "\" must be a whole number");
    // Taken as 64 bits first, so that 3000000000 is seen to be out of range rather than narrowed
    // to some other int.
    const auto number = value.get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) throw std::out_of_range(where + " \"" + key + "\" is out of range");
    return static_cast<int>(number);
}

SuggestedColouring::Entry ReadEntry(const Json& value, std::size_t index, const std::vector<ColorGroupConfig>& groups) {
    const std::string where = "palette[" + std::to_string(index) + "]";
    if (!value.is_object()) throw std::out_of_range(where + " must be an object");
    // Numbers follow the list's order, so entry 0 must say 1 and entry 2 must say 3; this is what
    // lets number n be looked up as Palette[n - 1].
    if (WholeNumber(value, "number", where) != static_cast<int>(index) + 1)
        throw std::out_of_range(where + " must have the number " + std::to_string(index + 1) + " (numbers run 1, 2, 3 ...)");
    const int id = WholeNumber(value, "group", where);
    const auto group = std::find_if(groups.begin(), groups.end(), [&](const ColorGroupConfig& g) { return g.ID == id; });
    if (group == groups.end()) throw std::out_of_range(where + " names the colour group " + std::to_string(id) + ", which the palette does not have");
    const int shade = WholeNumber(value, "shade", where);
    // Shades count from 0: a group with 6 variant colours takes 0 to 5. The negative test comes
    // first, since the cast would turn -1 into a huge size.
    if (shade < 0 || static_cast<std::size_t>(shade) >= group->VariantColors.size())
        throw std::out_of_range(where + " names shade " + std::to_string(shade) + " of " + group->ColorName + ", which has " +
                                std::to_string(group->VariantColors.size()));
    // The colour and both paint types are copied out of the group, so a later reader of the entry
    // needs no lookup in the groups.
    return {id, shade, group->VariantColors[static_cast<std::size_t>(shade)], group->Type, group->OverlayType};
}

std::vector<SuggestedColouring::Entry> ReadPalette(const Json& palette, const std::vector<ColorGroupConfig>& groups) {
    if (!palette.is_array() || palette.empty() || palette.size() > SuggestedColouring::kMaxPalette)
        throw std::out_of_range("\"palette\" must be a list of 1 to " + std::to_string(SuggestedColouring::kMaxPalette) + " colours");
    std::vector<SuggestedColouring::Entry> entries;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const auto entry = ReadEntry(palette[i], i, groups);
        // Compared by group and shade, not by the colour itself, so equal colours from two groups
        // are let through.
        if (std::any_of(entries.begin(), entries.end(),
                        [&](const SuggestedColouring::Entry& e) { return e.Group == entry.Group && e.Shade == entry.Shade; }))
            throw std::out_of_range("palette[" + std::to_string(i) + "] repeats an earlier colour");
        entries.push_back(entry);
    }
    return entries;
}

std::vector<int> ReadNumbers(const Json& regions, const PictureManifest& manifest, std::size_t paletteSize) {
    if (!regions.is_array() || regions.size() != manifest.Regions.size())
        throw std::out_of_range("\"regions\" must list the template's " + std::to_string(manifest.Regions.size()) +
                                " regions (is the suggestion older than the picture?)");
    std::vector<int> numbers;
    std::vector<bool> used(paletteSize, false);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const std::string where = "regions[" + std::to_string(i) + "]";
        if (!regions[i].is_object() || !regions[i].at("element").is_string()) throw std::out_of_range(where + " must name its element");
        // Regions are matched by position, so the same elements in another order are refused as
        // well.
        if (regions[i].at("element").get<std::string>() != manifest.Regions[i].Element)
            throw std::out_of_range(where + " is \"" + regions[i].at("element").get<std::string>() + "\" but the template's region is \"" +
                                    manifest.Regions[i].Element + "\"");
        const int number = WholeNumber(regions[i], "number", where);
        if (number < 1 || static_cast<std::size_t>(number) > paletteSize)
            throw std::out_of_range(where + " has the number " + std::to_string(number) + ", which the palette does not have");
        used[static_cast<std::size_t>(number - 1)] = true;
        numbers.push_back(number);
    }
    // Each palette number must be used at least once: with used = {true, false, true} the first
    // gap is at index 1 and is reported as number 2.
    if (const auto unused = std::find(used.begin(), used.end(), false); unused != used.end())
        throw std::out_of_range("palette number " + std::to_string(unused - used.begin() + 1) + " is wanted by no region");
    return numbers;
}

}  // namespace

std::filesystem::path SuggestedColouring::FileFor(const std::filesystem::path& manifestFile) {
    std::filesystem::path file = manifestFile;
    // Only the last extension is replaced: "12/picture.json" becomes "12/picture.colouring.json".
    return file.replace_extension(".colouring.json");
}

SuggestedColouring SuggestedColouring::Read(const std::filesystem::path& file, const PictureManifest& manifest,
                                            const std::vector<ColorGroupConfig>& groups) {
    std::error_code error;
    // Asking for the size doubles as the test that the file is there, and it comes before parsing
    // so that an oversized file is not loaded.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw CatalogueError(file.string() + ": the picture has no suggested colouring");
    if (size > kMaxFileBytes) throw CatalogueError(file.string() + ": too large for a suggested colouring");
    std::ifstream stream(file, std::ios::binary);
    try {
        const Json json = Json::parse(stream);
        if (!json.is_object()) throw std::out_of_range("a suggested colouring must be a JSON object");
        // dump() prints the source whatever its JSON type, so the message also works when it is
        // not a string.
        if (!json.at("source").is_string() || json.at("source").get<std::string>() != manifest.Source)
            throw std::out_of_range("it is for " + json.at("source").dump() + ", not \"" + manifest.Source + "\"");
        SuggestedColouring colouring;
        colouring.Palette = ReadPalette(json.at("palette"), groups);
        colouring.Numbers = ReadNumbers(json.at("regions"), manifest, colouring.Palette.size());
        return colouring;
    } catch (const nlohmann::json::exception& problem) {
        throw CatalogueError(file.string() + ": " + problem.what());
    } catch (const std::out_of_range& problem) {
        throw CatalogueError(file.string() + ": " + problem.what());
    }
}

}  // namespace hueleaf
