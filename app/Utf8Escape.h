#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace hueleaf {

// Makes text safe for a JSON dump: bytes that are not well-formed UTF-8 (a damaged stored value,
// say) are written as the four characters \xNN instead of aborting the dump.
class Utf8Escape {
public:
    [[nodiscard]] static std::string Escape(std::string_view text);
    // Escapes every string and object key inside `value`, in place.
    static void EscapeStrings(nlohmann::ordered_json& value);

private:
    // Length of the well-formed UTF-8 sequence starting at `at`, or 0.
    [[nodiscard]] static std::size_t SequenceLength(std::string_view text, std::size_t at);
};

}  // namespace hueleaf
