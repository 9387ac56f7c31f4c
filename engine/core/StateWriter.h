#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace hueleaf {

// Collects the state a component reports in the script driver's dump, as ordered JSON. Each
// value keeps its own JSON kind: signed integers, unsigned counts, floating point, text, lists.
class StateWriter {
public:
    explicit StateWriter(nlohmann::ordered_json& target) : _target(target) {}

    void Set(const std::string& key, bool value);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    void Set(const std::string& key, T value) {
        if constexpr (std::is_signed_v<T>)
            SetSigned(key, static_cast<std::int64_t>(value));
        else
            SetUnsigned(key, static_cast<std::uint64_t>(value));
    }
    void Set(const std::string& key, double value);
    void Set(const std::string& key, const char* value);
    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, const std::vector<float>& value);
    // JSON null: nothing there.
    void Set(const std::string& key, std::nullptr_t);

private:
    void SetSigned(const std::string& key, std::int64_t value);
    void SetUnsigned(const std::string& key, std::uint64_t value);

    nlohmann::ordered_json& _target;
};

}  // namespace hueleaf
