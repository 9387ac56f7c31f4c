#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace hueleaf {

// Collects the state a component reports in the script driver's dump, as ordered JSON.
class StateWriter {
public:
    explicit StateWriter(nlohmann::ordered_json& target) : _target(target) {}
    template <class T>
    void Set(const std::string& key, const T& value) {
        _target[key] = value;
    }

private:
    nlohmann::ordered_json& _target;
};

}  // namespace hueleaf
