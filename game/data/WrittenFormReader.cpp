/*
 * Reads the saved document by matching it byte for byte against the one layout the writer
 * produces, without building a tree or an error text. One cursor passes by reference through the
 * document, record and layer functions, whose && chains spell out the keys in order and stop at
 * the first mismatch. A refusal means only that the text differs from this layout;
 * GameDataReader::ReadPadded then gives it to the general parser. Success also lets that caller
 * report the text as written.
 */
#include "game/data/WrittenFormReader.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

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

bool ReadLayers(Cursor& in, std::vector<LayerData>& layers) {
    return in.Elements(layers, [&](LayerData& layer) {
        return in.Literal(R"({"ID":)") && in.Int(layer.ID) && in.Literal(R"(,"Color":)") && in.Text(layer.Color) &&
               in.Literal(R"(,"ColorType":)") && in.Number(layer.ColorType) && in.Literal(R"(,"OverlayType":)") &&
               in.Number(layer.OverlayType) && in.Char('}');
    });
}

// A list of shared records, each read by `read(in, record)`.
template <class T, class ReadRecord>
bool ReadRecords(Cursor& in, std::vector<std::shared_ptr<T>>& records, ReadRecord read) {
    return in.Elements(records, [&](std::shared_ptr<T>& record) {
        // The new element is a null pointer until this line, so the record must be made before it
        // is read into.
        record = std::make_shared<T>();
        return read(in, *record);
    });
}

bool ReadPicture(Cursor& in, PictureData& picture) {
    return in.Literal(R"({"ConfigID":)") && in.Int(picture.ConfigID) && in.Literal(R"(,"IsComplete":)") &&
           in.Bool(picture.IsComplete) && in.Literal(R"(,"IsUnlock":)") && in.Bool(picture.IsUnlock) &&
           in.Literal(R"(,"LayerDatas":)") && ReadLayers(in, picture.LayerDatas) && in.Char('}');
}

bool ReadWork(Cursor& in, MyWorkData& work) {
    return in.Literal(R"({"ID":)") && in.Text(work.ID) && in.Literal(R"(,"ConfigID":)") && in.Int(work.ConfigID) &&
           in.Literal(R"(,"LayerDatas":)") && ReadLayers(in, work.LayerDatas) && in.Char('}');
}

// AtEnd closes the chain: even one trailing space or newline refuses the text.
bool ReadDocument(Cursor& in, GameData& data) {
    return in.Literal(R"({"PictureDatas":)") && ReadRecords(in, data.PictureDatas, ReadPicture) &&
           in.Literal(R"(,"MyWorkDatas":)") && ReadRecords(in, data.MyWorkDatas, ReadWork) &&
           in.Literal(R"(,"IsMusicOn":)") && in.Bool(data.IsMusicOn) && in.Literal(R"(,"IsSoundOn":)") &&
           in.Bool(data.IsSoundOn) && in.Literal(R"(,"IsVibrationOn":)") && in.Bool(data.IsVibrationOn) &&
           in.Literal(R"(,"IsCompleteTutorial":)") && in.Bool(data.IsCompleteTutorial) &&
           in.Literal(R"(,"IsFirstOpen":)") && in.Bool(data.IsFirstOpen) && in.Char('}') && in.AtEnd();
}

}  // namespace

bool WrittenFormReader::Read(std::string_view text, GameData& data) {
    Cursor in(text);
    // Filled apart from `data`, so a mismatch halfway leaves the caller's records untouched.
    GameData read;
    if (!ReadDocument(in, read)) return false;
    data = std::move(read);
    return true;
}

}  // namespace hueleaf
