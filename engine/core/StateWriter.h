#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace hueleaf {

// Collects the state a component reports in the script driver's dump, as ordered JSON. Each
// value keeps its own JSON kind (integers stay integers, unsigned counts stay unsigned).
class StateWriter {
public:
    explicit StateWriter(nlohmann::ordered_json& target) : _target(target) {}

    void Set(const std::string& key, bool value);
    void Set(const std::string& key, int value);
    void Set(const std::string& key, long value);
    void Set(const std::string& key, unsigned long value);
    void Set(const std::string& key, float value);
    void Set(const std::string& key, double value);
    void Set(const std::string& key, const char* value);
    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, const std::vector<float>& value);
    // JSON null: nothing there.
    void Set(const std::string& key, std::nullptr_t);

private:
    nlohmann::ordered_json& _target;
};

}  // namespace hueleaf
