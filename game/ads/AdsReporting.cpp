#include "game/ads/AdsReporting.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Services.h"

namespace hueleaf {
namespace {

nlohmann::ordered_json ParametersJson(const AdsReporting::Parameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) std::visit([&](const auto& v) { object[name] = v; }, value);
    return object;
}

}  // namespace

std::string AdsReporting::ValueText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

AdsReporting::Hooks& AdsReporting::Installed() {
    static Hooks hooks;
    return hooks;
}

void AdsReporting::LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error) {
    LogEvent(eventName, {{"placement", placement}, {"error", error}});
}

void AdsReporting::LogEvent(const std::string& eventName, const Parameters& parameters) {
    if (Installed().LogEvent) {
        Installed().LogEvent(eventName, parameters);
        return;
    }
    Services::Current().GetJournal().Record("analytics", "LogEvent", nlohmann::ordered_json::array({eventName, ParametersJson(parameters)}));
}

void AdsReporting::SendAttributionEvent(const std::string& eventName) {
    if (Installed().SendAttributionEvent) {
        Installed().SendAttributionEvent(eventName);
        return;
    }
    Services::Current().GetJournal().Record("attribution", "SendEvent", nlohmann::ordered_json::array({eventName}));
}

void AdsReporting::LogAdRevenue(const RevenueRecord& record) {
    if (Installed().LogAdRevenue) {
        Installed().LogAdRevenue(record);
        return;
    }
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [name, value] : record.Values) values[name] = value;
    Services::Current().GetJournal().Record(
        "attribution", "LogAdRevenue",
        nlohmann::ordered_json::array(
            {record.MonetizationNetwork, record.MediationNetworkCode, record.Revenue, record.Currency, values}));
}

}  // namespace hueleaf
