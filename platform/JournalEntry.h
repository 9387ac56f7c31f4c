#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace hueleaf {

// One call to the outside world: when (frame and real time of the running engine, 0 without
// one), which service, which call, and its arguments as a JSON array.
struct JournalEntry {
    long Frame = 0;
    double Time = 0.0;
    std::string Service;
    std::string Call;
    nlohmann::ordered_json Args = nlohmann::ordered_json::array();
};

}  // namespace hueleaf
