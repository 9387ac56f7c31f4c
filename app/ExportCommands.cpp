/*
 * Adds a script command that keeps the game running frame by frame until no full-size export is
 * left. The wait is bounded by real time, and the command answers with an empty text on success or
 * a message on failure.
 */
#include "app/ExportCommands.h"

#include <chrono>
#include <string>
#include <thread>

#include "app/ScriptDriver.h"
#include "game/lobby/FullSizeExporter.h"

namespace hueleaf {

namespace {

std::string WaitExports(ScriptDriver& driver, const ScriptDriver::Line& line) {
    double seconds = 10.0;
    if (line.words.size() > 2) return "expects at most one number of seconds, got \"" + line.rest + "\"";
    if (line.words.size() == 2) {
        try {
            seconds = std::stod(line.words[1]);
        } catch (const std::exception&) {
            seconds = -1.0;
        }
        // Written as a negated range so that NaN, which std::stod accepts, is refused along with
        // the -1 set for unreadable input.
        if (!(seconds > 0.0 && seconds <= 600.0)) return "expects seconds from 0 to 600, got \"" + line.rest + "\"";
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (FullSizeExporter::Running() > 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return std::to_string(FullSizeExporter::Running()) + " export(s) still running after " + line.words.back() +
                   " s";
        // The pause leaves time to the worker and limits the frames run: at most about 5000 in 10
        // s.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        driver.Frame();
    }
    // The album answers within the frame that handed it the image; one more shows the message.
    driver.Frame();
    return "";
}

}  // namespace

void ExportCommands::AddTo(ScriptDriver& driver) {
    driver.AddCommand("wait-exports", [&driver](const ScriptDriver::Line& line) { return WaitExports(driver, line); });
}

}  // namespace hueleaf
