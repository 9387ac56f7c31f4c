/*
 * Adds three ad commands to the script driver and reports each outcome as text: an empty string is
 * success, anything else a complaint. Closing and clicking act on the network's layer at once and
 * then run a frame, while scripting an answer leaves it with the network and runs none. The
 * lambdas keep references to the driver and the network, so both must outlive the last command
 * run.
 */
#include "app/AdCommands.h"

#include <string>

#include "app/ScriptDriver.h"
#include "platform/house/HouseAdNetwork.h"

namespace hueleaf {

namespace {

// Runs a layer action as a tap would: one frame afterwards, so the events it raises have been
// delivered when the command returns.
std::string OnLayer(ScriptDriver& driver, const ScriptDriver::Line& line, const std::string& complaint) {
    if (line.words.size() != 1) return "takes no arguments";
    if (!complaint.empty()) return complaint;
    driver.Frame();
    return "";
}

std::string Next(HouseAdNetwork& network, const ScriptDriver::Line& line) {
    // The command itself is words[0], so three words mean two arguments; any other count leaves
    // both optionals empty and ends in the same message.
    const auto format = line.words.size() == 3 ? ParseHouseAdFormat(line.words[1]) : std::nullopt;
    const auto answer = line.words.size() == 3 ? ParseHouseAdAnswer(line.words[2]) : std::nullopt;
    if (!format || !answer)
        return "expects FORMAT (interstitial, rewarded, fallback, banner, native or app-open) and fill, no-fill or "
               "fail-display, got \"" +
               line.rest + "\"";
    if (!network.Settings().Available) return "ads are off in this run (start it with --ads house)";
    network.ScriptNext(*format, *answer);
    return "";
}

}  // namespace

void AdCommands::AddTo(ScriptDriver& driver, HouseAdNetwork& network) {
    driver.AddCommand("ad-close", [&driver, &network](const ScriptDriver::Line& line) {
        // Tested here as well as in OnLayer, because arguments are evaluated before the call:
        // `ad-close now` must be refused before Close() touches the layer.
        return OnLayer(driver, line, line.words.size() == 1 ? network.Layer().Close() : "");
    });
    driver.AddCommand("ad-click", [&driver, &network](const ScriptDriver::Line& line) {
        return OnLayer(driver, line, line.words.size() == 1 ? network.Layer().Click() : "");
    });
    driver.AddCommand("ad-next", [&network](const ScriptDriver::Line& line) { return Next(network, line); });
}

}  // namespace hueleaf
