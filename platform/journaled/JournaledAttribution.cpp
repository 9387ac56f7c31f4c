/*
 * Journals attribution calls before forwarding them, turning a revenue record into a flat argument
 * list with its extra values nested last.
 */
#include "platform/journaled/JournaledAttribution.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

JournaledAttribution::JournaledAttribution(std::unique_ptr<AttributionService> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

void JournaledAttribution::SendEvent(const std::string& eventName) {
    _journal.Record("attribution", "SendEvent", {eventName});
    _inner->SendEvent(eventName);
}

void JournaledAttribution::LogAdRevenue(const AdRevenueRecord& record) {
    // Started as an explicit object so that a record without values is journaled as {} and not as
    // null. If a name repeats, the last value stays.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [name, value] : record.Values) values[name] = value;
    _journal.Record("attribution", "LogAdRevenue",
                    nlohmann::ordered_json::array({record.MonetizationNetwork, record.MediationNetworkCode,
                                                   record.Revenue, record.Currency, values}));
    _inner->LogAdRevenue(record);
}

}  // namespace hueleaf
