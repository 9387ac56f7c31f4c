/*
 * Gives ad code static calls that look up the analytics manager each time and do nothing when it
 * is null, so callers neither hold nor test it. Value formatting here needs no manager.
 */
#include "game/ads/AdsReporting.h"

#include <sstream>

#include "game/analytics/AnalyticsManager.h"

namespace hueleaf {

std::string AdsReporting::ValueText(double value) {
    // A stream's default format keeps six significant digits: 0.012345 stays "0.012345", 1234.5678
    // becomes "1234.57" and 0.00001 becomes "1e-05".
    std::ostringstream text;
    text << value;
    return text.str();
}

void AdsReporting::LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogAdsEvent(eventName, placement, error);
}

void AdsReporting::LogEvent(const std::string& eventName, const Parameters& parameters) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent(eventName, parameters);
}

void AdsReporting::SendAttributionEvent(const std::string& eventName) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->SendAttributionEvent(eventName);
}

void AdsReporting::LogAdRevenue(const RevenueRecord& record) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogAdRevenue(record);
}

}  // namespace hueleaf
