/*
 * Turns arbitrary bytes into valid UTF-8 by copying well-formed sequences and spelling out each
 * other byte as \xNN. EscapeStrings walks a JSON value recursively and passes its strings and keys
 * to Escape, which asks SequenceLength at each position how many bytes to copy.
 */
#include "app/Utf8Escape.h"

#include <cstdio>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace hueleaf {

std::size_t Utf8Escape::SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;      // no overlong forms
    else if (lead == 0xED) length = 3, high = 0x9F;     // no surrogates
    else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead == 0xF4) length = 4, high = 0x8F;     // nothing past U+10FFFF
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else return 0;
    // Must come before the reads below, which would otherwise run past the end of a cut-off
    // sequence.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

std::string Utf8Escape::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = SequenceLength(text, at); length > 0) {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[at]));
        out += escaped;
        // Moves on by one byte only, so a good character after a broken start survives: the bytes
        // C3 41 become \xC3 followed by A.
        ++at;
    }
    return out;
}

void Utf8Escape::EscapeStrings(nlohmann::ordered_json& value) {
    if (value.is_string()) {
        value = Escape(value.get_ref<const std::string&>());
        return;
    }
    if (value.is_array()) {
        for (auto& element : value) EscapeStrings(element);
        return;
    }
    if (!value.is_object()) return;
    // Keys cannot be changed in place, so the object is rebuilt in its order. If two keys become
    // equal once escaped, the later value replaces the earlier.
    nlohmann::ordered_json escaped = nlohmann::ordered_json::object();
    for (auto& [key, element] : value.items()) {
        EscapeStrings(element);
        escaped[Escape(key)] = std::move(element);
    }
    value = std::move(escaped);
}

}  // namespace hueleaf
