#include "game/data/WrittenFormReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/data/SavedFields.h"

namespace hueleaf {
namespace {

// Walks the text through the writer's layout; every step either takes the bytes it expects or
// says no, leaving the rest to the general reader.
class Cursor {
public:
    explicit Cursor(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

    [[nodiscard]] bool AtEnd() const { return _at == _end; }

    // The length test comes first so memcmp stays inside the text. A mismatch leaves the cursor
    // where it was, which is what lets Bool try "false" after "true".
    bool Literal(std::string_view expected) {
        if (static_cast<std::size_t>(_end - _at) < expected.size()) return false;
        if (std::memcmp(_at, expected.data(), expected.size()) != 0) return false;
        _at += expected.size();
        return true;
    }
    bool Char(char expected) {
        if (_at == _end || *_at != expected) return false;
        ++_at;
        return true;
    }
    bool Bool(bool& value) {
        if (Literal("true")) return value = true, true;
        if (Literal("false")) return value = false, true;
        return false;
    }
    // The shortest spelling std::to_chars gives: no plus, no leading zero, no "-0".
    bool Int(std::int32_t& value) {
        const bool negative = _at != _end && *_at == '-';
        const char* const digits = _at + (negative ? 1 : 0);
        const char* end = digits;
        std::uint64_t magnitude = 0;
        // Takes at most eleven digits, so the magnitude cannot overflow 64 bits; an eleventh digit
        // makes count 11 and the number is refused below.
        while (end != _end && end - digits <= kMostDigits && *end >= '0' && *end <= '9')
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(*end++ - '0');
        const auto count = end - digits;
        if (count == 0 || count > kMostDigits) return false;
        // "0" passes, "07" and "-0" do not: accepting them would report a text as written that the
        // writer spells differently.
        if (*digits == '0' && (count > 1 || negative)) return false;
        // 2147483648 is refused, yet -2147483648 is taken; the negation is done in 64 bits because
        // that magnitude does not fit an int32.
        if (magnitude > (negative ? kMostNegative : kMostPositive)) return false;
        value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                                   : static_cast<std::int64_t>(magnitude));
        _at = end;
        return true;
    }
    template <class Enum>
    bool Number(Enum& value) {
        std::int32_t number = 0;
        if (!Int(number)) return false;
        value = static_cast<Enum>(number);
        return true;
    }
    // Printable ASCII without quote or backslash: the texts the writer copies as they are. Any
    // other it escapes, and those are left to the general reader.
    bool Text(std::string& value) {
        if (!Char('"')) return false;
        const char* const start = _at;
        while (_at != _end && IsPlain(*_at)) ++_at;
        // The scan also stops at the end of the text or at a byte that needs escaping; only a
        // closing quote is accepted. The opening quote is already consumed by then, so after a
        // refusal the walk cannot go on.
        if (_at == _end || *_at != '"') return false;
        value.assign(start, _at);
        ++_at;
        return true;
    }
    // `read(element)` reads one entry into a fresh element at the back of `list`.
    template <class List, class ReadElement>
    bool Elements(List& list, ReadElement read) {
        // Entries are appended without clearing, so the list must come in empty. After a comma
        // another entry is required, so "[{...},]" is refused.
        if (!Char('[')) return false;
        if (Char(']')) return true;
        do {
            if (!read(list.emplace_back())) return false;
        } while (Char(','));
        return Char(']');
    }

private:
    static constexpr std::ptrdiff_t kMostDigits = 10;
    static constexpr std::uint64_t kMostPositive = 2147483647;
    static constexpr std::uint64_t kMostNegative = 2147483648;

    static bool IsPlain(char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7F && c != '"' && c != '\\';
    }

    const char* _at;
    const char* _end;
};

bool ReadValue(Cursor& in, std::int32_t& field) { return in.Int(field); }
bool ReadValue(Cursor& in, bool& field) { return in.Bool(field); }
bool ReadValue(Cursor& in, std::string& field) { return in.Text(field); }
template <class Enum>
    requires std::is_enum_v<Enum>
bool ReadValue(Cursor& in, Enum& field) {
    return in.Number(field);
}
template <class Element>
bool ReadValue(Cursor& in, std::vector<Element>& list);

// What the writer puts before field I of Record: `{"ID":` before the first, `,"Color":` before
// the others, spelled at compile time so each is one comparison of known length.
template <class Record, std::size_t I>
struct Lead {
    static constexpr std::string_view kKey = kSavedKeys<Record>[I];
    static constexpr std::array<char, kKey.size() + 4> kBytes = [] {
        std::array<char, kKey.size() + 4> bytes{};
        bytes[0] = I == 0 ? '{' : ',';
        bytes[1] = '"';
        for (std::size_t i = 0; i < kKey.size(); ++i) bytes[i + 2] = kKey[i];
        bytes[kKey.size() + 2] = '"';
        bytes[kKey.size() + 3] = ':';
        return bytes;
    }();
    static constexpr std::string_view kText{kBytes.data(), kBytes.size()};
};

// The record's fields as its table lists them (game/data/SavedFields.h), each key as the writer
// spells it, in its order.
template <class Record>
bool ReadRecord(Cursor& in, Record& record) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return ((in.Literal(Lead<Record, I>::kText) &&
                 ReadValue(in, record.*std::get<I>(SavedFields<Record>::kAll).Member)) &&
                ...);
    }(std::make_index_sequence<kSavedFieldCount<Record>>{}) && in.Char('}');
}

template <class Element>
bool ReadValue(Cursor& in, std::vector<Element>& list) {
    return in.Elements(list, [&](Element& element) { return ReadRecord(in, RecordIn(element)); });
}

}  // namespace

bool WrittenFormReader::Read(std::string_view text, GameData& data) {
    Cursor in(text);
    GameData read;
    if (!ReadRecord(in, read) || !in.AtEnd()) return false;
    data = std::move(read);
    return true;
}

}  // namespace hueleaf
