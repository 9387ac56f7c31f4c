#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace hueleaf {

// One analytics parameter value: a text or a number (sent as a double).
using EventValue = std::variant<std::string, double>;
// Named parameters in the order they are sent; the order is part of what the reports read.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

// {"name": value, ...} in the parameters' order.
[[nodiscard]] inline nlohmann::ordered_json ParametersJson(const EventParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Not a structured binding: clang 14 cannot capture one in the lambda.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& v) { object[parameter.first] = v; }, parameter.second);
    return object;
}

}  // namespace hueleaf
