#pragma once
#include <string>
#include <variant>

namespace hueleaf {

// One entry of the key-value store as listed for the dump: an integer or a text.
struct StoredPair {
    std::string Key;
    std::variant<int, std::string> Value;
};

}  // namespace hueleaf
