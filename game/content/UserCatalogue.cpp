/*
 * Keeps the list of the player's own pictures in a JSON file and hands out and retires their IDs.
 * Read gives the entries as a plain vector, the caller or Remove changes that vector, and Write
 * puts the whole list back; nothing is cached between calls. The only shared state is the folder
 * setting, which the other methods do not consult: they work on the folder they are given.
 */
#include "game/content/UserCatalogue.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/content/CatalogueError.h"

namespace hueleaf {

namespace {

std::filesystem::path& FolderSetting() {
    // Built on first use, so it is ready even if called while other statics are still being set
    // up.
    static std::filesystem::path folder;
    return folder;
}

constexpr const char* kFileName = "catalogue.json";

}  // namespace

std::filesystem::path UserCatalogue::FolderIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "pictures";
}

void UserCatalogue::SetFolder(const std::filesystem::path& folder) { FolderSetting() = folder; }

const std::filesystem::path& UserCatalogue::Folder() { return FolderSetting(); }

std::string UserCatalogue::TemplateOf(std::int32_t id) { return std::to_string(id) + "/" + kTemplateName; }

std::vector<UserCatalogue::Entry> UserCatalogue::Read(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    std::ifstream stream(file);
    std::vector<Entry> entries;
    try {
        const nlohmann::json json = nlohmann::json::parse(stream);
        for (const auto& item : json.at("pictures")) {
            // A missing ID throws, while a missing name just becomes empty. One bad entry refuses
            // the whole catalogue.
            Entry entry{item.at("ID").get<std::int32_t>(), item.value("Name", std::string())};
            if (entry.ID < kFirstId)
                throw CatalogueError("the ID " + std::to_string(entry.ID) + " is below " + std::to_string(kFirstId));
            entries.push_back(std::move(entry));
        }
    } catch (const nlohmann::json::exception& problem) {
        throw CatalogueError(file.string() + ": " + problem.what());
    } catch (const CatalogueError& problem) {
        // Catches the ID error thrown in the loop above as well, to put the file's path in front
        // of it.
        throw CatalogueError(file.string() + ": " + problem.what());
    }
    return entries;
}

void UserCatalogue::Write(const std::filesystem::path& folder, const std::vector<Entry>& entries) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entry& entry : entries) list.push_back({{"ID", entry.ID}, {"Name", entry.Name}});
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kFileName, fresh = folder / "catalogue.json.new";
    {
        // The inner block closes the stream before the rename, which Windows can refuse for an
        // open file.
        std::ofstream stream(fresh, std::ios::trunc);
        stream << nlohmann::ordered_json{{"pictures", list}}.dump(1) << '\n';
        // Flushed here so that a failed write throws before the rename, leaving the old catalogue
        // in place.
        if (!stream.flush()) throw CatalogueError(fresh.string() + ": cannot be written");
    }
    std::filesystem::rename(fresh, file);
}

std::int32_t UserCatalogue::NextId(const std::filesystem::path& folder, const std::vector<Entry>& entries) {
    std::int32_t id = kFirstId;
    // One past the highest ID, so gaps are not refilled: 1000000 and 1000004 give 1000005, or
    // 1000006 if a folder named 1000005 exists.
    for (const Entry& entry : entries) id = std::max(id, entry.ID + 1);
    std::error_code error;
    while (std::filesystem::exists(folder / std::to_string(id), error)) ++id;
    return id;
}

bool UserCatalogue::Remove(const std::filesystem::path& folder, std::int32_t id) {
    std::vector<Entry> entries = Read(folder);
    const auto found =
        std::find_if(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.ID == id; });
    if (found == entries.end()) return false;
    entries.erase(found);
    // The catalogue first: a folder left behind by a failure is never listed again.
    Write(folder, entries);
    std::error_code error;
    // A failure here is ignored, as the entry is already gone; NextId passes over a folder that
    // stayed behind.
    std::filesystem::remove_all(folder / std::to_string(id), error);
    return true;
}

}  // namespace hueleaf
