#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace hueleaf {

class PictureConfigCollection;

// What the game does with a file the player drops on it: makes a colourable picture of it in the
// player's folder, adds it to the picture catalogue in use and to the saved document, and, when
// the lobby is showing, loads the lobby again so the gallery builds its cells anew. The player is
// told either way in a toast (the lobby's message pill).
class PictureImportFlow {
public:
    PictureImportFlow() = delete;

    // What happened, in full (the toast says it in a few words); `imported` says whether a
    // picture was made.
    static std::string Import(const std::filesystem::path& file, bool& imported);
    // Deletes one of the player's pictures for good: its files, its saved progress and its works.
    // Shipped pictures are never deleted (false).
    static bool Delete(std::int32_t pictureId);

private:
    // Swaps the picture catalogue in use for a changed copy of it.
    static void ChangeCatalogue(const std::function<void(PictureConfigCollection&)>& change);
    // Tells the player; with `reload`, when the lobby is showing, loads it again first.
    static void TellAndReloadLobby(const std::string& message, bool reload);
};

}  // namespace hueleaf
