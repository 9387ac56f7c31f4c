/*
 * Reads the reminder configuration and the reminder texts from two JSON files, independently, so a
 * failure in one leaves the other usable. ReadJson handles a file that cannot be opened or parsed,
 * while ReadConfig and ReadTexts handle JSON of the wrong shape. Each of these failures is logged
 * and gives an empty result instead of an exception.
 */
#include "game/notifications/NotificationAssets.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace hueleaf {

namespace {

using Json = nlohmann::json;

// The file's JSON, or none with a log line saying why.
std::optional<Json> ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Reminders: cannot read " + file.string());
        return std::nullopt;
    }
    try {
        return Json::parse(in);
    } catch (const Json::exception& error) {
        Log::Error("Reminders: " + file.string() + ": " + error.what());
        return std::nullopt;
    }
}

// Throws when channelID or notiType is missing or when a field has the wrong type; ReadConfig
// catches it. Other absent fields become empty or false.
NotiData ReadEntry(const Json& entry) {
    NotiData data;
    data.channelID = entry.at("channelID").get<std::string>();
    data.channelName = entry.value("channelName", "");
    data.channelDes = entry.value("channelDes", "");
    data.canShowBadge = entry.value("canShowBadge", false);
    data.canBypassDnd = entry.value("canBypassDnd", false);
    data.enableLights = entry.value("enableLights", false);
    data.enableVibration = entry.value("enableVibration", false);
    data.virationPattern = entry.value("virationPattern", std::vector<std::int64_t>{});
    data.group = entry.value("group", "");
    data.title = entry.value("title", "");
    data.content = entry.value("content", "");
    data.smallIconName = entry.value("smallIconName", "");
    data.largeIconName = entry.value("largeIconName", "");
    const int type = entry.at("notiType").get<int>();
    // Checked before the cast, so a number outside the enum's range never reaches notiType. NONE
    // itself is accepted.
    if (type < static_cast<int>(NotiType::NONE) || type > static_cast<int>(NotiType::WEEKEND_22PM))
        throw std::out_of_range("notiType " + std::to_string(type) + " is not a reminder type");
    data.notiType = static_cast<NotiType>(type);
    return data;
}

NotificationConfig ReadConfig(const std::filesystem::path& file) {
    NotificationConfig config;
    const std::optional<Json> json = ReadJson(file);
    if (!json) return config;
    // Catches std::exception because the range error thrown by ReadEntry is not a JSON exception.
    try {
        for (const Json& entry : json->at("dataList")) config.dataList.push_back(ReadEntry(entry));
    } catch (const std::exception& error) {
        // The failing entry is the one after those already stored: with two in the list, entry 3
        // is reported.
        Log::Error("Reminders: " + file.string() + ", entry " + std::to_string(config.dataList.size() + 1) + ": " +
                   error.what());
        // One bad entry empties the whole list, so a partly read configuration is never returned.
        config.dataList.clear();
    }
    return config;
}

std::vector<std::string> ReadTexts(const std::filesystem::path& file) {
    const std::optional<Json> json = ReadJson(file);
    if (!json) return {};
    try {
        return json->at("contents").get<std::vector<std::string>>();
    } catch (const Json::exception& error) {
        Log::Error("Reminders: " + file.string() + ": " + error.what());
        return {};
    }
}

}  // namespace

NotificationAssets NotificationAssets::Load(const std::filesystem::path& assetDir) {
    const std::filesystem::path folder = assetDir / "notifications";
    return {ReadConfig(folder / "config.json"), ReadTexts(folder / "texts.json")};
}

}  // namespace hueleaf
