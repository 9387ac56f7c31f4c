/*
 * Builds the picture, colour and overlay catalogues from JSON files. Each loader parses its file
 * with ReadJson and passes a reader to ForEachEntry, which runs it on one entry at a time and
 * turns its failures into a CatalogueError naming file and entry. The first bad shipped entry
 * therefore ends the whole load. The player's pictures take another path: they are appended after
 * the shipped ones, and those that fail to build are logged and skipped.
 */
#include "game/content/CatalogueLoader.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "engine/core/InstallLayout.h"
#include "engine/draw/Sprite.h"
#include "game/content/BaseColorButtonConfigCollection.h"
#include "game/content/ContentPath.h"
#include "game/content/OverlaySpriteConfigCollection.h"
#include "game/content/PictureConfigCollection.h"
#include "game/content/PicturePack.h"
#include "game/content/PictureTemplateBuilder.h"
#include "game/content/UserCatalogue.h"
#include "platform/Log.h"

namespace hueleaf {

namespace {

using Json = nlohmann::json;

// A problem inside one entry; the caller adds the file name.
struct EntryError {
    std::string Message;
};

// The file's bytes hashed; 0 when it cannot be read.
std::uint64_t HashOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reading through istreambuf_iterator leaves the stream's state flags alone, so `in` still
    // tells whether the file could be opened. An empty file that opened is hashed like any other
    // text.
    return in ? std::hash<std::string>{}(bytes) : 0;
}

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw CatalogueError(file.string() + ": the catalogue is missing");
    try {
        return Json::parse(stream);
    } catch (const Json::parse_error& error) {
        // parse_error derives from Json::exception, so this handler has to stay ahead of the
        // general one, which would otherwise take syntax errors too.
        throw CatalogueError(file.string() + ": not valid JSON: " + error.what());
    } catch (const Json::exception& error) {
        // Valid syntax the library still cannot hold, such as a number beyond a double (1e999).
        throw CatalogueError(file.string() + ": cannot be read: " + error.what());
    }
}

// The position of the text in `names` is cast to the enum, so a table must follow the order of the
// enum's values: "Mermaid" at index 3 of kThemes becomes the theme with value 3. A missing key
// gives `fallback`, while a value that is present but unlisted, or not a text, is an error.
template <class Enum, std::size_t N>
Enum ReadEnum(const Json& entry, const char* key, const std::array<const char*, N>& names, Enum fallback) {
    if (!entry.contains(key)) return fallback;
    const Json& value = entry.at(key);
    for (std::size_t i = 0; i < N; ++i)
        if (value.is_string() && value.get<std::string>() == names[i]) return static_cast<Enum>(i);
    std::string choices;
    for (const char* name : names) choices += std::string(choices.empty() ? "" : ", ") + name;
    throw EntryError{std::string("\"") + key + "\" must be one of " + choices};
}

// PictureTheme::Mine has no name here, so a shipped entry that asks for "Mine" is refused;
// AddUserPictures sets that theme directly.
constexpr std::array<const char*, 4> kThemes = {"All", "Princess", "Anime", "Mermaid"};
constexpr std::array<const char*, 3> kColorTypes = {"Normal", "Gradient", "Overlay"};
constexpr std::array<const char*, 5> kOverlayTypes = {"Normal", "Shiny", "Butterfly", "Snow", "Heart"};

// The '#' that the parser is given is added here, so entries hold the digits alone. `what` is the
// quoted field name that opens the error message.
Color ReadColor(const Json& value, const std::string& what) {
    Color color;
    if (!value.is_string() || !ColorUtility::TryParseHtmlString("#" + value.get<std::string>(), color))
        throw EntryError{what + " must be a hexadecimal colour text such as \"E53935\""};
    return color;
}

// Runs `read` over every entry of the list `key`; any problem names the file and the entry.
template <class Read>
void ForEachEntry(const std::filesystem::path& file, const Json& json, const char* key, Read read) {
    // Checked ahead of the loop because the handlers that add the file name cover only the reading
    // of single entries.
    if (!json.is_object() || !json.contains(key) || !json.at(key).is_array())
        throw CatalogueError(file.string() + ": expected an object with a \"" + key + "\" list");
    const Json& list = json.at(key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Positions count from zero: a problem in the third colour group is reported under
        // "groups[2]".
        const std::string where = file.string() + ": " + key + "[" + std::to_string(i) + "]: ";
        try {
            if (!list[i].is_object()) throw EntryError{"an entry must be an object"};
            read(list[i]);
        } catch (const EntryError& error) {
            throw CatalogueError(where + error.Message);
        } catch (const CatalogueError& error) {
            // Comes from a path check or a template build inside the entry. Its own message is
            // kept behind the prefix, so the text shows both the catalogue entry and the cause.
            throw CatalogueError(where + error.what());
        } catch (const Json::exception& error) {
            // Readers rely on this: at() on a missing key and get() on a wrong type throw here, so
            // they need no checks of their own for required fields.
            throw CatalogueError(where + error.what());
        }
    }
}

}  // namespace

std::filesystem::path CatalogueLoader::AssetDirectory() {
    return InstallLayout::AssetDirectory();
}

std::vector<std::shared_ptr<const ConfigCollection>> CatalogueLoader::LoadAll(const PictureTemplate::Finisher& finish,
                                                                             const std::filesystem::path& assetDir,
                                                                             const std::filesystem::path& userFolder) {
    const std::filesystem::path catalogues = assetDir / "catalogues";
    // Held as a non-const pointer because the player's pictures are still to be appended; it is
    // handed out as const afterwards.
    std::shared_ptr<PictureConfigCollection> pictures = LoadPictures(catalogues / "pictures.json", assetDir / "pictures", finish);
    if (!userFolder.empty()) AddUserPictures(*pictures, userFolder, finish);
    return {std::move(pictures),
            LoadColorGroups(catalogues / "colors.json"),
            LoadOverlays(catalogues / "overlays.json", assetDir / "overlays")};
}

std::shared_ptr<PictureConfigCollection> CatalogueLoader::LoadPictures(const std::filesystem::path& file,
                                                                       const std::filesystem::path& templateDir,
                                                                       const PictureTemplate::Finisher& finish) {
    auto collection = std::make_shared<PictureConfigCollection>();
    std::set<std::int32_t> seen;
    ForEachEntry(file, ReadJson(file), "pictures", [&](const Json& entry) {
        PictureConfig config;
        config.ID = entry.at("ID").get<std::int32_t>();
        // Saved progress is keyed by the ID: two pictures sharing one would share their colours.
        if (!seen.insert(config.ID).second) throw EntryError{"the ID " + std::to_string(config.ID) + " is used twice"};
        // IDs from kFirstId up are reserved for the player's pictures. A shipped picture in that
        // range could take the ID of one of them, and AddUserPictures would then skip the
        // player's.
        if (config.ID >= UserCatalogue::kFirstId)
            throw EntryError{"the ID " + std::to_string(config.ID) + " is one of the player's own pictures (from " +
                             std::to_string(UserCatalogue::kFirstId) + " up)"};
        config.Source = entry.at("Template").get<std::string>();
        // Optional: absent means false, but a value that is present and not a boolean still fails
        // the entry.
        config.IsAds = entry.value("IsAds", false);
        config.Theme = ReadEnum(entry, "Theme", kThemes, PictureTheme::All);
        // A Template of "princess/castle" leads to princess/castle.json under `templateDir`.
        const std::filesystem::path manifest = ContentPath::Inside(templateDir, config.Source + ".json");
        config.Template = PictureTemplateBuilder::Load(manifest, config.ID, finish);
        config.TemplateHash = HashOfFile(manifest);
        collection->Configs.push_back(std::move(config));
    });
    return collection;
}

void CatalogueLoader::AddUserPictures(PictureConfigCollection& collection, const std::filesystem::path& folder,
                                      const PictureTemplate::Finisher& finish) {
    // The player's files must never stop the game: a damaged one is left out, with a log line.
    std::vector<UserCatalogue::Entry> entries;
    try {
        entries = UserCatalogue::Read(folder);
    } catch (const CatalogueError& error) {
        Log::Error(std::string("the player's pictures are left out: ") + error.what());
        return;
    }
    for (const UserCatalogue::Entry& entry : entries) {
        // The collection grows during this loop, so the check covers shipped pictures and player's
        // pictures already added: of two entries with one ID, the first that loaded stays.
        if (collection.GetPicture(entry.ID) != nullptr) continue;
        PictureConfig config;
        config.ID = entry.ID;
        config.Source = "mine/" + entry.Name;
        config.Theme = PictureTheme::Mine;
        try {
            // The file name is derived from the ID; the entry's own name goes only into Source.
            const std::filesystem::path manifest = folder / (UserCatalogue::TemplateOf(entry.ID) + ".json");
            config.Template = PictureTemplateBuilder::Load(manifest, config.ID, finish);
            config.TemplateHash = HashOfFile(manifest);
        } catch (const std::exception& error) {
            Log::Error(std::string("the player's picture ") + std::to_string(entry.ID) + " is left out: " + error.what());
            continue;
        }
        // Reached only when the template was built, so a failed picture leaves nothing behind in
        // the collection.
        collection.Configs.push_back(std::move(config));
    }
}

std::shared_ptr<BaseColorButtonConfigCollection> CatalogueLoader::LoadColorGroups(const std::filesystem::path& file) {
    auto collection = std::make_shared<BaseColorButtonConfigCollection>();
    ForEachEntry(file, ReadJson(file), "groups", [&](const Json& entry) {
        ColorGroupConfig group;
        group.ID = entry.at("ID").get<std::int32_t>();
        group.ColorName = entry.at("ColorName").get<std::string>();
        group.Color = ReadColor(entry.at("Color"), "\"Color\"");
        group.Type = ReadEnum(entry, "Type", kColorTypes, ColorType::Normal);
        group.OverlayType = ReadEnum(entry, "OverlayType", kOverlayTypes, OverlayType::Normal);
        const Json& shades = entry.at("VariantColors");
        // A group needs at least one shade. The empty list is refused here because the loop below
        // would accept it silently.
        if (!shades.is_array() || shades.empty()) throw EntryError{"\"VariantColors\" must be a list of colours"};
        for (std::size_t i = 0; i < shades.size(); ++i)
            group.VariantColors.push_back(ReadColor(shades[i], "\"VariantColors\"[" + std::to_string(i) + "]"));
        collection->Configs.push_back(std::move(group));
    });
    return collection;
}

std::shared_ptr<OverlaySpriteConfigCollection> CatalogueLoader::LoadOverlays(const std::filesystem::path& file,
                                                                             const std::filesystem::path& overlayDir) {
    auto collection = std::make_shared<OverlaySpriteConfigCollection>();
    ForEachEntry(file, ReadJson(file), "overlays", [&](const Json& entry) {
        OverlaySpriteConfig config;
        config.Type = ReadEnum(entry, "Type", kOverlayTypes, OverlayType::Normal);
        const std::string texture = entry.at("Sprite").get<std::string>();
        try {
            std::vector<PixelBuffer> pixels = PicturePack::Read(ContentPath::Inside(overlayDir, texture + ".pack"));
            // Has to come before front(), which is undefined on an empty vector. The EntryError
            // passes the handler below and is caught by ForEachEntry.
            if (pixels.size() != 1) throw EntryError{"the texture \"" + texture + "\" must hold exactly one image"};
            config.Sprite = Sprite::Make("overlays/" + texture, std::move(pixels.front()));
        } catch (const PicturePackError& error) {
            // ForEachEntry has no handler for PicturePackError, so it is translated here to gain
            // the file and entry prefix.
            throw EntryError{error.what()};
        }
        collection->Configs.push_back(std::move(config));
    });
    return collection;
}

}  // namespace hueleaf
