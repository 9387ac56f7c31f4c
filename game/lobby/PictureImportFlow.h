#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/linework/LineArtError.h"
#include "game/linework/PhotoTracer.h"
#include "game/linework/PictureImporter.h"

namespace hueleaf {

class PhotoPageView;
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
    // The same without holding up the game: the page is read on a worker thread while the player is
    // told it is being imported, and filed on the main thread. Imports run one at a time, in turn.
    // A photo is traced into a colouring page instead, where the scene can ask about it
    // (PhotoPageView): it is filed only when the player keeps the page shown. So is a drawing with
    // too many areas, offered with its smallest joined. `done` gets what
    // Import returns.
    using Done = std::function<void(const std::string& message, bool imported)>;
    static void ImportInBackground(const std::filesystem::path& file, Done done = {});
    // Imports asked for and not yet read (a photo's page waiting on the player's answer is read;
    // traced again at another detail, it is being read).
    [[nodiscard]] static int Pending() { return _pending; }
    // Deletes one of the player's pictures for good: its files, its saved progress and its works.
    // Shipped pictures are never deleted (false).
    static bool Delete(std::int32_t pictureId);
    // Pictures imported beside the running game (`hueleaf import` from the command line) join the
    // catalogue; called as the lobby is built, so cells stay fixed within one lobby.
    static void TakeOutsideImports();
    // The line under the delete question: the works that go with the picture; empty when it has
    // none (the question's own line then says it cannot be brought back).
    [[nodiscard]] static std::string WhatGoesWith(std::int32_t pictureId);

private:
    // What the player is told of one import.
    struct Outcome {
        std::string Message;
        std::string Brief;
        bool Imported = false;
    };
    static Task<> ImportRoutine(std::filesystem::path file, Done done);
    // Files prepared line art and adds it to the catalogue and the saved document.
    // The catalogue takes in the pictures of the player's catalogue it lacks, with their records.
    static void AddPlayersPictures(const std::filesystem::path& folder);
    static Outcome Filed(const std::filesystem::path& file, const PictureImporter::Prepared& prepared);
    // The scene's question over a photo's page, if it has one.
    static PhotoPageView* PhotoQuestion();
    // A photo's page starts at this much detail; the player may choose another.
    static constexpr PhotoTracer::Detail kPhotoDetail = PhotoTracer::Detail::Medium;
    // A page read on a worker thread, or why it could not be.
    struct Reading {
        std::optional<PictureImporter::Prepared> prepared;
        std::optional<LineArtError> failure;
    };
    // Reads `file` in its turn, telling the player `notice` (if any) as it starts.
    static Task<Reading> Read(std::filesystem::path file, PictureImporter::Choices choices, std::string notice);
    // Shows the page of a photo (or of a drawing with its smallest areas joined) and waits for the
    // answer: true to keep it. A step of detail the player chooses meanwhile traces the photo's page
    // again into `prepared`.
    static Task<bool> KeepsPage(std::filesystem::path file, PictureImporter::Prepared& prepared, bool photo);
    static Outcome LetGo(const std::filesystem::path& file);
    static Outcome Refused(const std::filesystem::path& file, const LineArtError& error);
    static void Announce(const Outcome& outcome);
    static std::string NameOf(const std::filesystem::path& file);
    // Swaps the picture catalogue in use for a changed copy of it.
    static void ChangeCatalogue(const std::function<void(PictureConfigCollection&)>& change);
    // Tells the player; with `reload`, when the lobby is showing, loads it again first.
    static void TellAndReloadLobby(const std::string& message, bool reload);

    static int _pending;
    static int _preparing;
};

}  // namespace hueleaf
