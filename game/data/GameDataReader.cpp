#include "game/data/GameDataReader.h"

#include <simdjson.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/data/GameDataJson.h"
#include "game/data/SavedFields.h"
#include "game/data/WrittenFormReader.h"

namespace hueleaf {
namespace {

namespace od = simdjson::ondemand;

// Thrown when the text is not JSON; that beats every problem of kinds.
struct NotJson {};
// Thrown on meeting a list or object nested deeper than GameDataJson::kMaxNesting.
struct TooDeep {};

template <class T>
T Take(simdjson::simdjson_result<T> result) {
    T value;
    if (std::move(result).get(value) != simdjson::SUCCESS) throw NotJson{};
    return value;
}

// What a value is, as the problem texts name it.
enum class Kind { Object, Array, String, Boolean, Null, Integer, Fraction };

const char* KindText(Kind kind) {
    switch (kind) {
        case Kind::Object: return "an object";
        case Kind::Array: return "an array";
        case Kind::String: return "a string";
        case Kind::Boolean: return "a boolean";
        case Kind::Null: return "a null";
        case Kind::Integer: return "a number";
        case Kind::Fraction: break;
    }
    return "a fractional number";
}

// The JSON number grammar, for the numbers simdjson will not hold.
bool IsJsonNumber(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    if (i < text.size() && text[i] == '0')
        ++i;
    else if (i >= text.size() || text[i] < '1' || text[i] > '9' || !digits())
        return false;
    if (i < text.size() && text[i] == '.' && (++i, !digits())) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == text.size();
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n\r";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

struct Number {
    Kind What = Kind::Fraction;
    bool IsUnsigned = false;
    std::int64_t Signed = 0;
    std::uint64_t Unsigned = 0;
};

// A value's token is given as it is, the document's as a result.
std::string_view TokenText(std::string_view token) { return token; }
std::string_view TokenText(simdjson::simdjson_result<std::string_view> token) { return Take(std::move(token)); }

// A number of the document or of a value. An integer beyond 64 bits is a fraction, as the tree
// reader takes it; a number too large for a double is not JSON it can read.
template <class Source>
Number ReadNumber(Source& source) {
    od::number number;
    if (source.get_number().get(number) == simdjson::SUCCESS) {
        switch (number.get_number_type()) {
            case od::number_type::signed_integer: return {Kind::Integer, false, number.get_int64(), 0};
            case od::number_type::unsigned_integer: return {Kind::Integer, true, 0, number.get_uint64()};
            case od::number_type::floating_point_number: break;
        }
        return {};
    }
    const std::string_view token = Trimmed(TokenText(source.raw_json_token()));
    if (!IsJsonNumber(token) || !std::isfinite(std::strtod(std::string(token).c_str(), nullptr))) throw NotJson{};
    return {};
}

// `depth` is how many lists and objects hold the value.
Kind Consume(od::value& value, std::size_t depth);

void ConsumeObject(od::object object, std::size_t depth) {
    for (auto entry : object) {
        od::field field = Take(std::move(entry));
        (void)Take(field.unescaped_key());
        Consume(field.value(), depth);
    }
}

void ConsumeArray(od::array array, std::size_t depth) {
    for (auto entry : array) {
        od::value element = Take(std::move(entry));
        Consume(element, depth);
    }
}

// Reads a value of any kind through to its end (so a fault anywhere in it is found) and says
// what it was.
template <class Source>
Kind ConsumeAny(Source& source, std::size_t depth) {
    const od::json_type type = Take(source.type());
    if ((type == od::json_type::object || type == od::json_type::array) && depth >= GameDataJson::kMaxNesting)
        throw TooDeep{};
    switch (type) {
        case od::json_type::object: ConsumeObject(Take(source.get_object()), depth + 1); return Kind::Object;
        case od::json_type::array: ConsumeArray(Take(source.get_array()), depth + 1); return Kind::Array;
        case od::json_type::string: (void)Take(source.get_string()); return Kind::String;
        case od::json_type::boolean: (void)Take(source.get_bool()); return Kind::Boolean;
        case od::json_type::null:
            if (!Take(source.is_null())) throw NotJson{};
            return Kind::Null;
        case od::json_type::number: return ReadNumber(source).What;
    }
    throw NotJson{};
}

Kind Consume(od::value& value, std::size_t depth) { return ConsumeAny(value, depth); }

// Where a value sits, written out only when a problem names it.
class Place {
public:
    Place() = default;
    Place(const Place& owner, const char* listKey, std::size_t index) : _owner(&owner), _key(listKey), _index(index) {}

    [[nodiscard]] std::string Text() const {
        return _owner == nullptr ? std::string() : _owner->Of(_key) + "[" + std::to_string(_index) + "]";
    }
    // How many lists and objects hold the values of this place's fields.
    [[nodiscard]] std::size_t FieldDepth() const { return _owner == nullptr ? 1 : _owner->FieldDepth() + 2; }
    [[nodiscard]] std::string Of(const char* key) const {
        const std::string path = Text();
        return path.empty() ? std::string(key) : path + "." + key;
    }

private:
    const Place* _owner = nullptr;
    const char* _key = "";
    std::size_t _index = 0;
};

// Whether the text is byte for byte what GameDataJson::Write makes of what was read, so loading
// need not write it again to find out. The reader checks what the writer decides (every object
// has exactly the writer's keys, in its order; every text is one it writes as it is) and the
// caller compares the length: spaces, escapes and longer spellings of numbers can only make a
// text longer than the writer's.
class WriterForm {
public:
    void Note(bool holds) { _holds = _holds && holds; }
    [[nodiscard]] bool Holds() const { return _holds; }

private:
    bool _holds = true;
};

// The fields of one object, in reading order, each with the problem its latest value had.
template <std::size_t N>
class Fields {
public:
    // The keys are string literals.
    explicit constexpr Fields(std::array<std::string_view, N> keys) : _keys(keys) {}

    // The number of the field's key, N for a key the game does not know. Its earlier problem is
    // forgotten: of a key given twice, the last one counts.
    std::size_t Find(od::field& field) {
        const std::size_t place = _keysSeen++;
        // The writer's order and spelling first, compared as they stand in the text: that is how
        // every saved document comes back.
        if (place < N && field.key().unsafe_is_equal(_keys[place])) return Found(place);
        _inWriterOrder = false;
        const std::string_view key = Take(field.unescaped_key());
        for (std::size_t i = 0; i < N; ++i)
            if (key == _keys[i]) return Found(i);
        return N;
    }
    // Whether the keys were exactly these fields, each once, in order.
    [[nodiscard]] bool InWriterOrder() const { return _inWriterOrder && _keysSeen == N; }
    // Whether the object had keys, yet none of them is one of these fields.
    [[nodiscard]] bool HasOnlyUnknownKeys() const { return _keysSeen > 0 && !_anyKnown; }
    std::string& Problem(std::size_t field) { return _problems[field]; }
    // The first problem in reading order; empty when there is none.
    [[nodiscard]] std::string First() && {
        for (std::string& problem : _problems)
            if (!problem.empty()) return std::move(problem);
        return {};
    }

private:
    std::size_t Found(std::size_t field) {
        _problems[field].clear();
        _anyKnown = true;
        return field;
    }

    std::array<std::string_view, N> _keys;
    std::array<std::string, N> _problems;
    std::size_t _keysSeen = 0;
    bool _anyKnown = false;
    bool _inWriterOrder = true;
};

// Calls read(field, value) for each field of the object (unknown keys are read through), then
// hands the first problem to `problem`.
template <std::size_t N, class ReadField>
void ReadObject(od::object& object, const Place& place, Fields<N>& fields, std::string& problem, WriterForm& form,
                ReadField read) {
    for (auto entry : object) {
        od::field field = Take(std::move(entry));
        const std::size_t index = fields.Find(field);
        if (index == N)
            Consume(field.value(), place.FieldDepth());
        else
            read(index, field.value());
    }
    form.Note(fields.InWriterOrder());
    problem = std::move(fields).First();
}

void Wrong(const Place& place, const char* key, Kind kind, const char* expected, std::string& problem) {
    problem = place.Of(key) + " is " + KindText(kind) + ", not " + expected;
}

void ReadInt(od::value& value, const Place& place, const char* key, std::int32_t& field, std::string& problem) {
    if (Take(value.type()) != od::json_type::number) return Wrong(place, key, Consume(value, place.FieldDepth()), "a 32-bit integer", problem);
    const Number number = ReadNumber(value);
    if (number.What != Kind::Integer) return Wrong(place, key, number.What, "a 32-bit integer", problem);
    constexpr auto kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMost = std::numeric_limits<std::int32_t>::max();
    if (number.IsUnsigned || number.Signed < kLeast || number.Signed > kMost) {
        const std::string digits = number.IsUnsigned ? std::to_string(number.Unsigned) : std::to_string(number.Signed);
        problem = place.Of(key) + " is " + digits + ", outside the 32-bit integer range";
        return;
    }
    field = static_cast<std::int32_t>(number.Signed);
}

// Numbers without a name are kept as they are, so a newer version's kinds survive.
template <class Enum>
void ReadEnum(od::value& value, const Place& place, const char* key, Enum& field, std::string& problem) {
    auto number = static_cast<std::int32_t>(field);
    ReadInt(value, place, key, number, problem);
    field = static_cast<Enum>(number);
}

void ReadBool(od::value& value, const Place& place, const char* key, bool& field, std::string& problem) {
    if (Take(value.type()) != od::json_type::boolean) return Wrong(place, key, Consume(value, place.FieldDepth()), "true or false", problem);
    field = Take(value.get_bool());
}

// Printable ASCII without quote or backslash: the texts the writer copies as they are.
bool IsPlain(std::string_view text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\') return false;
    }
    return true;
}

void ReadText(od::value& value, const Place& place, const char* key, std::string& field, std::string& problem,
              WriterForm& form) {
    if (Take(value.type()) != od::json_type::string) return Wrong(place, key, Consume(value, place.FieldDepth()), "a string", problem);
    const std::string_view text = Take(value.get_string());
    form.Note(IsPlain(text));
    field.assign(text);
}

// Calls read(object, place, problem) for each element of the list; the first problem met, in
// element order, is kept.
template <class ReadElement>
void ReadList(od::value& value, const Place& owner, const char* key, std::string& problem, ReadElement read) {
    if (Take(value.type()) != od::json_type::array) return Wrong(owner, key, Consume(value, owner.FieldDepth()), "a list", problem);
    std::size_t index = 0;
    for (auto entry : Take(value.get_array())) {
        od::value element = Take(std::move(entry));
        const Place place(owner, key, index++);
        std::string elementProblem;
        if (Take(element.type()) == od::json_type::object) {
            od::object object = Take(element.get_object());
            read(object, place, elementProblem);
        } else {
            elementProblem = place.Text() + " is " + KindText(Consume(element, owner.FieldDepth() + 1)) + ", not an object";
        }
        if (problem.empty()) problem = std::move(elementProblem);
    }
}

void ReadValue(od::value& value, const Place& place, const char* key, std::int32_t& field, std::string& problem,
               WriterForm& /*form*/) {
    ReadInt(value, place, key, field, problem);
}
void ReadValue(od::value& value, const Place& place, const char* key, bool& field, std::string& problem,
               WriterForm& /*form*/) {
    ReadBool(value, place, key, field, problem);
}
void ReadValue(od::value& value, const Place& place, const char* key, std::string& field, std::string& problem,
               WriterForm& form) {
    ReadText(value, place, key, field, problem, form);
}
template <class Enum>
    requires std::is_enum_v<Enum>
void ReadValue(od::value& value, const Place& place, const char* key, Enum& field, std::string& problem,
               WriterForm& /*form*/) {
    ReadEnum(value, place, key, field, problem);
}
template <class Element>
void ReadValue(od::value& value, const Place& owner, const char* key, std::vector<Element>& list, std::string& problem,
               WriterForm& form);

// The record's fields as its table lists them (game/data/SavedFields.h). False when the object
// has keys but none of them is one of the record's.
template <class Record>
bool ReadRecord(od::object& object, const Place& place, Record& record, std::string& problem, WriterForm& form) {
    Fields<kSavedFieldCount<Record>> fields(kSavedKeys<Record>);
    ReadObject(object, place, fields, problem, form, [&](std::size_t index, od::value& item) {
        VisitSavedField<Record>(index, [&](const auto& field) {
            ReadValue(item, place, field.Key.data(), record.*field.Member, fields.Problem(index), form);
        });
    });
    return !fields.HasOnlyUnknownKeys();
}

// A list of records replaces what an earlier key of the same name gave.
template <class Element>
void ReadValue(od::value& value, const Place& owner, const char* key, std::vector<Element>& list, std::string& problem,
               WriterForm& form) {
    list.clear();
    ReadList(value, owner, key, problem, [&](od::object& object, const Place& place, std::string& why) {
        ReadRecord(object, place, RecordIn(list.emplace_back()), why, form);
    });
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

static_assert(GameDataReader::kSpareBytes >= simdjson::SIMDJSON_PADDING);

bool GameDataReader::Read(const std::string& text, GameData& data, std::string& problem, bool* asWritten) {
    if (text.capacity() - text.size() >= kSpareBytes) return ReadPadded(text, data, problem, asWritten);
    std::string padded;
    padded.reserve(text.size() + kSpareBytes);
    padded.assign(text);
    return ReadPadded(padded, data, problem, asWritten);
}

bool GameDataReader::ReadPadded(std::string_view text, GameData& data, std::string& problem, bool* asWritten) {
    // Nearly every load is of the writer's own text, which needs no parser.
    if (WrittenFormReader::Read(text, data)) {
        if (asWritten != nullptr) *asWritten = true;
        return true;
    }
    const std::string_view whole = text;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    const simdjson::padded_string_view padded(text.data(), text.size(), text.size() + kSpareBytes);
    // Too deep a nesting is the problem named before all others, even in text that is not JSON.
    // A text read through to its end has shown its depth on the way; only one the parse gave up
    // on has its brackets counted.
    bool tooDeep = false;
    od::parser parser;
    GameData read;
    std::string found;
    WriterForm form;
    // A root word is named from the text: the parser refuses "true" followed by three spaces or
    // more as not JSON, which it is.
    const std::string_view word = Trimmed(text);
    if (word == "true" || word == "false" || word == "null") {
        problem = std::string("it is ") + KindText(word == "null" ? Kind::Null : Kind::Boolean) + ", not an object";
        return false;
    }
    try {
        od::document document = Take(parser.iterate(padded));
        bool isOurs = true;
        // Anything after the document's value is not JSON. (A number at the root is read with
        // what follows it, and "false" with one byte more is read as false, so the text must be
        // that number or word alone.)
        bool restToCheck = true;
        if (Take(document.type()) != od::json_type::object) {
            const Kind kind = ConsumeAny(document, 0);
            const std::string_view alone = Trimmed(text);
            restToCheck = kind != Kind::Integer && kind != Kind::Fraction;
            if (!restToCheck && !IsJsonNumber(alone)) throw NotJson{};
            if ((kind == Kind::Boolean || kind == Kind::Null) && alone != "true" && alone != "false" && alone != "null")
                throw NotJson{};
            found = std::string("it is ") + KindText(kind) + ", not an object";
        } else {
            od::object root = Take(document.get_object());
            // Something else's object (another game's, or ours from a version that renamed
            // everything) would read as all defaults and be overwritten by the next save.
            isOurs = ReadRecord(root, Place(), read, found, form);
        }
        const char* rest = nullptr;
        if (restToCheck && document.current_location().get(rest) == simdjson::SUCCESS) throw NotJson{};
        if (!isOurs) found = "it is an object with none of the saved game data's keys";
    } catch (const NotJson&) {
        found = "it is not valid JSON";
        tooDeep = GameDataJson::NestingDepth(whole) > GameDataJson::kMaxNesting;
    } catch (const TooDeep&) {
        tooDeep = true;
    }
    if (tooDeep) {
        problem = "it nests lists and objects deeper than " + std::to_string(GameDataJson::kMaxNesting) + " levels";
        return false;
    }
    if (!found.empty()) {
        problem = std::move(found);
        return false;
    }
    if (asWritten != nullptr) *asWritten = form.Holds() && GameDataJson::WrittenSize(read) == whole.size();
    data = std::move(read);
    return true;
}

}  // namespace hueleaf
