/*
 * Finds values in a JSON dump by pointer and compares or searches them. Find has Tokens split the
 * pointer, then walks the dump one token at a time, choosing by index, by field value or by key
 * according to the value reached and the token before it. Matches and Contains work on values
 * already found, and both recurse or fall back to JSON text for what they don't handle directly.
 * Nothing is kept between calls.
 */
#include "app/DumpQuery.h"

#include <cmath>

namespace hueleaf {

namespace {

// JSON pointer escapes: "~1" is '/', "~0" is '~'.
std::string Unescape(const std::string& token) {
    // One pass from left to right, so a decoded character is never decoded again: "~01" gives
    // "~1", not "/". A '~' before anything else stays as it is.
    std::string out;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (token[i] == '~' && i + 1 < token.size() && (token[i + 1] == '0' || token[i + 1] == '1')) {
            out += token[i + 1] == '1' ? '/' : '~';
            ++i;
        } else {
            out += token[i];
        }
    }
    return out;
}

bool IsIndex(const std::string& token) {
    // At most nine digits, so std::stoul can't overflow even where unsigned long has 32 bits.
    // Longer digit strings don't count as an index.
    if (token.empty() || token.size() > 9) return false;
    for (char c : token)
        if (c < '0' || c > '9') return false;
    return true;
}

const nlohmann::ordered_json* FindByField(const nlohmann::ordered_json& array, const char* field, const std::string& value) {
    for (const auto& element : array)
        if (element.is_object() && element.contains(field) && element[field] == value) return &element;
    return nullptr;
}

}  // namespace

std::vector<std::string> DumpQuery::Tokens(const std::string& pointer, std::string& problem) {
    // An empty pointer gives no tokens, which makes Find return the whole dump; "/" gives one
    // empty token.
    std::vector<std::string> tokens;
    if (pointer.empty()) return tokens;
    if (pointer[0] != '/') {
        problem = "a pointer starts with '/'";
        return {};
    }
    std::string token;
    int depth = 0;
    for (std::size_t i = 1; i < pointer.size(); ++i) {
        const char c = pointer[i];
        // A bracket opens a group only at the start of a token or inside another group, and '/'
        // splits only outside groups. "/objects/[A/B[2]]/name" gives "objects", "[A/B[2]]" and
        // "name", while "Name[2" opens nothing.
        if (c == '[' && (depth > 0 || token.empty())) ++depth;
        if (c == ']' && depth > 0) --depth;
        if (c == '/' && depth == 0) {
            tokens.push_back(token);
            token.clear();
            continue;
        }
        token += c;
    }
    if (depth != 0) {
        problem = "unclosed '[' in the pointer";
        return {};
    }
    tokens.push_back(token);
    return tokens;
}

std::optional<nlohmann::ordered_json> DumpQuery::Find(const nlohmann::ordered_json& dump, const std::string& pointer,
                                                      std::string& problem) {
    const std::vector<std::string> tokens = Tokens(pointer, problem);
    // `problem` must come in empty: text left over from an earlier call would be taken for a
    // failure here.
    if (!problem.empty()) return std::nullopt;
    const nlohmann::ordered_json* current = &dump;
    std::string parent;
    std::string walked;
    for (const std::string& raw : tokens) {
        const nlohmann::ordered_json* next = nullptr;
        if (current->is_array()) {
            if (parent == "objects" && raw.size() >= 2 && raw.front() == '[' && raw.back() == ']')
                next = FindByField(*current, "path", raw.substr(1, raw.size() - 2));
            else if (IsIndex(raw) && std::stoul(raw) < current->size())
                next = &(*current)[std::stoul(raw)];
            else if (parent == "components" && !IsIndex(raw))
                next = FindByField(*current, "type", raw);
        } else if (current->is_object()) {
            const std::string key = Unescape(raw);
            if (current->contains(key)) next = &(*current)[key];
        }
        if (next == nullptr) {
            problem = "nothing at \"" + raw + "\" under \"" + (walked.empty() ? "/" : walked) + "\"";
            return std::nullopt;
        }
        current = next;
        // The raw token is kept because the next step needs it: "Image" selects by type only
        // straight after "components".
        parent = raw;
        walked += "/" + raw;
    }
    return *current;
}

bool DumpQuery::Matches(const nlohmann::ordered_json& actual, const nlohmann::ordered_json& expected) {
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>(), e = expected.get<double>();
        // The tolerance follows the expected value: for 500 it is 0.05, so 500.04 matches and
        // 500.06 doesn't. Below 0.01 the fixed 1e-6 takes over, which keeps an expected 0 usable.
        return std::fabs(a - e) <= std::max(1e-6, 1e-4 * std::fabs(e));
    }
    if (actual.is_array() && expected.is_array()) {
        if (actual.size() != expected.size()) return false;
        for (std::size_t i = 0; i < actual.size(); ++i)
            if (!Matches(actual[i], expected[i])) return false;
        return true;
    }
    if (actual.is_object() && expected.is_object()) {
        // Equal sizes plus every expected key present mean the same set of keys; their order
        // doesn't matter.
        if (actual.size() != expected.size()) return false;
        for (const auto& [key, value] : expected.items())
            if (!actual.contains(key) || !Matches(actual[key], value)) return false;
        return true;
    }
    return actual == expected;
}

bool DumpQuery::Contains(const nlohmann::ordered_json& actual, const std::string& text) {
    if (actual.is_string()) return actual.get<std::string>().find(text) != std::string::npos;
    if (actual.is_object()) return actual.contains(text);
    if (actual.is_array()) {
        for (const auto& element : actual) {
            const std::string shown = element.is_string() ? element.get<std::string>() : Text(element);
            if (shown.find(text) != std::string::npos) return true;
        }
        return false;
    }
    return Text(actual).find(text) != std::string::npos;
}

std::string DumpQuery::Text(const nlohmann::ordered_json& value, int indent) {
    // Non-ASCII characters stay as they are instead of becoming escapes, so Contains can find them
    // in the text.
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace hueleaf
