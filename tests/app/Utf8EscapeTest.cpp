/*
 * Checks that bytes outside well-formed UTF-8 are written as visible \xNN text while valid
 * characters stay as they are. Single strings come first, then a nested JSON value that can be
 * written only after its strings and keys are escaped.
 */
#include "app/Utf8Escape.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hueleaf {
namespace {

struct EscapeCase {
    std::string text;
    std::string escaped;
};

TEST(Utf8EscapeTest, WellFormedTextStaysAndEveryOtherByteIsWrittenAsHex) {
    const std::vector<EscapeCase> cases{
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x9C\xBF \xF0\x9F\x8C\xB8", "caf\xC3\xA9 \xE2\x9C\xBF \xF0\x9F\x8C\xB8"},
        {"a\xFF" "b", "a\\xFFb"},
        {"\xC3", "\\xC3"},                          // cut short at the end
        {"\xC3(", "\\xC3("},                        // a lead byte without its continuation
        {"\xC0\xAF", "\\xC0\\xAF"},                 // an overlong slash
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},         // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // past U+10FFFF
        {"\x80x", "\\x80x"},                        // a stray continuation byte
    };
    // Each bad byte is escaped by itself, so the three bytes of the surrogate give three escapes.
    for (const auto& c : cases) EXPECT_EQ(Utf8Escape::Escape(c.text), c.escaped) << c.escaped;
}

TEST(Utf8EscapeTest, ADumpWithDamagedStringsAndKeysCanBeWritten) {
    nlohmann::ordered_json value{{"store", {{"Name\xFE", "x\xFFy"}, {"list", {"ok", "\xC3"}}}}};
    // The library refuses to write invalid UTF-8 by default; this shows that the value really is
    // damaged beforehand.
    EXPECT_THROW((void)value.dump(), nlohmann::json::type_error);
    // Changes the value in place, including keys and list elements.
    Utf8Escape::EscapeStrings(value);
    const std::string text = value.dump();
    EXPECT_EQ(nlohmann::ordered_json::parse(text)["store"]["Name\\xFE"], "x\\xFFy");
    EXPECT_EQ(value["store"]["list"][1], "\\xC3");
}

}  // namespace
}  // namespace hueleaf
