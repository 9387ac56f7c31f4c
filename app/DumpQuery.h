#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace hueleaf {

// Reads values out of a driver dump by JSON pointer ("/scene", "/objects/3/path"), with two
// conveniences so scripts need not count: after "objects", a token in brackets picks the object
// with that path ("/objects/[Canvas/InitView/LoadingBar]"; the path may itself hold '/' and
// brackets), and after "components", a token that is not a number picks the first component of
// that type ("/components/Image/fill").
class DumpQuery {
public:
    // The value the pointer names; none, with `problem` saying which token failed, when absent.
    [[nodiscard]] static std::optional<nlohmann::ordered_json> Find(const nlohmann::ordered_json& dump,
                                                                   const std::string& pointer, std::string& problem);
    // Equality that forgives float noise (numbers within a relative 1e-4, or 1e-6 absolute).
    [[nodiscard]] static bool Matches(const nlohmann::ordered_json& actual, const nlohmann::ordered_json& expected);
    // Texts: contain the text. Objects: have that key. Arrays: hold an element that is a text
    // containing it, or another value whose JSON form contains it (a journal entry naming a call).
    // Other values: their JSON form contains the text.
    [[nodiscard]] static bool Contains(const nlohmann::ordered_json& actual, const std::string& text);

    [[nodiscard]] static std::vector<std::string> Tokens(const std::string& pointer, std::string& problem);
    // The JSON text of a dump's value. Texts that are not UTF-8 (a script may store any bytes)
    // are shown with U+FFFD in place of the bad bytes rather than stopping the run.
    [[nodiscard]] static std::string Text(const nlohmann::ordered_json& value, int indent = -1);
};

}  // namespace hueleaf
