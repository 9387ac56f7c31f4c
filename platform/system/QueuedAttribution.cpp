/*
 * Turns attribution events and ad revenue into records for the shared recorder, each carrying a
 * channel mark; revenue goes under one fixed event name with its extra values nested.
 */
#include "platform/system/QueuedAttribution.h"

#include "platform/system/EventRecorder.h"

namespace hueleaf {

QueuedAttribution::QueuedAttribution(std::shared_ptr<EventRecorder> recorder) : _recorder(std::move(recorder)) {}

void QueuedAttribution::SendEvent(const std::string& eventName) {
    _recorder->Record(eventName, {{"channel", "attribution"}});
}

void QueuedAttribution::LogAdRevenue(const AdRevenueRecord& record) {
    // Starting from an object makes a record without extra values write {} instead of null.
    // Assigning by name would let a repeated name keep its last value.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [name, value] : record.Values) values[name] = value;
    _recorder->Record(kRevenueEvent, {{"channel", "attribution"},
                                      {"monetization_network", record.MonetizationNetwork},
                                      {"mediation_network", record.MediationNetworkCode},
                                      {"revenue", record.Revenue},
                                      {"currency", record.Currency},
                                      {"values", values}});
}

}  // namespace hueleaf
