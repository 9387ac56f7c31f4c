#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hueleaf {

// The player's own pictures: a folder in the data folder holding one folder per imported picture
// (its template, named "picture") and the catalogue "catalogue.json" listing them in import
// order. Their IDs start at kFirstId, above every shipped picture's.
class UserCatalogue {
public:
    static constexpr std::int32_t kFirstId = 1000000;
    static constexpr const char* kTemplateName = "picture";

    struct Entry {
        std::int32_t ID = 0;
        std::string Name;  // the imported file's name, for messages
    };

    // "<dataFolder>/pictures".
    [[nodiscard]] static std::filesystem::path FolderIn(const std::filesystem::path& dataFolder);
    // The folder the running game keeps its pictures in; empty (none) until set at start-up.
    static void SetFolder(const std::filesystem::path& folder);
    [[nodiscard]] static const std::filesystem::path& Folder();

    // The entries; none when the catalogue does not exist. Throws CatalogueError when it is damaged.
    [[nodiscard]] static std::vector<Entry> Read(const std::filesystem::path& folder);
    // Replaces the catalogue as a whole (written beside it, then renamed over it).
    static void Write(const std::filesystem::path& folder, const std::vector<Entry>& entries);
    // An ID no entry and no folder uses yet.
    [[nodiscard]] static std::int32_t NextId(const std::filesystem::path& folder, const std::vector<Entry>& entries);

    // The manifest of entry `id`, relative to `folder`: "<id>/picture.json".
    [[nodiscard]] static std::string TemplateOf(std::int32_t id);
    // Removes the entry and its folder; false when there was no such entry.
    static bool Remove(const std::filesystem::path& folder, std::int32_t id);
};

}  // namespace hueleaf
