#pragma once

namespace hueleaf {

// Event names kept for reports that are not sent by this game.
class AnalyticsEvent {
public:
    static constexpr const char* TIMES_PER_FIRST_SECTION = "times_per_first_section";
};

}  // namespace hueleaf
