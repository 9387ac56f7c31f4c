#include "app/ImportCommands.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/ScriptDriver.h"
#include "game/content/UserCatalogue.h"
#include "game/linework/LineArtError.h"
#include "game/linework/PictureImporter.h"
#include "game/lobby/PictureImportFlow.h"

namespace hueleaf {

namespace {

// Far more than a large scan takes, on the slowest machine the tests run on.
constexpr std::chrono::seconds kMostSeconds{120};

// Runs frames until `done` says so; false when that took more than kMostSeconds.
template <class Done>
bool FramesUntil(ScriptDriver& driver, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kMostSeconds;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        driver.Frame();
    }
    // One more shows what the import's end changed.
    driver.Frame();
    return true;
}

// As a drop on the window imports it, in the background; the command ends once it is done.
std::string ImportFile(ScriptDriver& driver, const ScriptDriver::Line& line) {
    if (line.rest.empty()) return "expects a file";
    // Shared with the import, which may outlive a command that gave up on it.
    struct Result {
        bool done = false;
        std::string refusal;
    };
    const auto result = std::make_shared<Result>();
    PictureImportFlow::ImportInBackground(line.rest, [result](const std::string& message, bool imported) {
        result->done = true;
        if (!imported) result->refusal = message;
    });
    if (!FramesUntil(driver, [&result] { return result->done; })) return "the import was not done after 120 s";
    return result->refusal;
}

std::string DropFile(const ScriptDriver::Line& line) {
    if (line.rest.empty()) return "expects a file";
    PictureImportFlow::ImportInBackground(line.rest);
    return "";
}

// As `hueleaf import FILE` run beside the game does it: straight into the data folder, the running
// game not told.
std::string ImportAside(const ScriptDriver::Line& line) {
    if (line.rest.empty()) return "expects a file";
    try {
        (void)PictureImporter::Import(line.rest, UserCatalogue::Folder());
    } catch (const LineArtError& error) {
        return error.what();
    }
    return "";
}

std::string WaitImports(ScriptDriver& driver, const ScriptDriver::Line& line) {
    if (line.words.size() > 1) return "expects nothing after it, got \"" + line.rest + "\"";
    if (!FramesUntil(driver, [] { return PictureImportFlow::Pending() == 0; }))
        return std::to_string(PictureImportFlow::Pending()) + " import(s) still running after 120 s";
    return "";
}

}  // namespace

void ImportCommands::AddTo(ScriptDriver& driver) {
    driver.AddCommand("import", [&driver](const ScriptDriver::Line& line) { return ImportFile(driver, line); });
    driver.AddCommand("drop", [](const ScriptDriver::Line& line) { return DropFile(line); });
    driver.AddCommand("import-aside", [](const ScriptDriver::Line& line) { return ImportAside(line); });
    driver.AddCommand("wait-imports", [&driver](const ScriptDriver::Line& line) { return WaitImports(driver, line); });
}

}  // namespace hueleaf
