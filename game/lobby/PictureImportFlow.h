#pragma once
#include <filesystem>
#include <string>

namespace hueleaf {

// What the game does with a file the player drops on it: makes a colourable picture of it in the
// player's folder, adds it to the picture catalogue in use and to the saved document, and, when
// the lobby is showing, loads the lobby again so the gallery builds its cells anew. The player is
// told either way in a toast.
class PictureImportFlow {
public:
    PictureImportFlow() = delete;

    // The message shown; `imported` says whether a picture was made.
    static std::string Import(const std::filesystem::path& file, bool& imported);

private:
    static void AddToCatalogue(const std::filesystem::path& folder);
};

}  // namespace hueleaf
