#pragma once
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace hueleaf {

// What the ad managers tell analytics and the attribution SDK: ad events, revenue impressions,
// attribution events and ad-revenue records. Each call goes through a hook that the analytics
// subsystem installs when it exists; until then the call is recorded in the journal (services
// "analytics" and "attribution") so runs and tests can read what would have been sent.
class AdsReporting {
public:
    using Value = std::variant<std::string, double>;
    // Named parameters in the order they are sent.
    using Parameters = std::vector<std::pair<std::string, Value>>;

    // The attribution SDK's mediation-network code of a self-mediated source: the house network
    // serves its own ads.
    static constexpr int kSelfMediatedNetworkCode = 0;

    // One ad-revenue record for the attribution SDK.
    struct RevenueRecord {
        std::string MonetizationNetwork;
        int MediationNetworkCode = 0;
        double Revenue = 0.0;
        std::string Currency;
        // "ad_platform", "ad_source", "ad_unit_name", "ad_format", "placement", "value", "currency".
        std::vector<std::pair<std::string, std::string>> Values;
    };

    struct Hooks {
        std::function<void(const std::string& eventName, const Parameters& parameters)> LogEvent;
        std::function<void(const std::string& eventName)> SendAttributionEvent;
        std::function<void(const RevenueRecord& record)> LogAdRevenue;
    };

    // The analytics manager's ad event: `eventName` with "placement" and "error", in that order.
    static void LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error);
    static void LogEvent(const std::string& eventName, const Parameters& parameters);
    static void SendAttributionEvent(const std::string& eventName);
    static void LogAdRevenue(const RevenueRecord& record);

    // A value as the attribution map carries it: general numeric text ("0.012345").
    [[nodiscard]] static std::string ValueText(double value);

    [[nodiscard]] static Hooks& Installed();
};

}  // namespace hueleaf
