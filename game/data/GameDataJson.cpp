#include "game/data/GameDataJson.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>

#include "game/data/SavedFields.h"

#include "platform/JsonNesting.h"

namespace hueleaf {

namespace {

using Json = nlohmann::ordered_json;

// The document is written straight into one string: a player with a thousand saved works has a
// document of megabytes, and building a JSON tree of it first costs ten times the disk write.
// The bytes are exactly what nlohmann's compact dump of the same tree gives (the tests hold the
// two side by side). `Out` is the text, or a ByteCount that only adds up its length.
template <class Out>
class DocumentWriter {
public:
    explicit DocumentWriter(Out& out) : _out(out) {}

    // The record's fields as its table lists them (game/data/SavedFields.h).
    template <class Record>
    void Object(const Record& record) {
        _out.push_back('{');
        bool first = true;
        EverySavedField<Record>([&](const auto& field) {
            Key(field.Key, first);
            first = false;
            Value(record.*field.Member);
            return true;
        });
        _out.push_back('}');
    }

private:
    void Key(std::string_view key, bool first) {
        if (!first) _out.push_back(',');
        _out.push_back('"');
        _out.append(key);
        _out.append("\":");
    }
    void Value(std::int32_t value) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        _out.append(digits, end);
    }
    void Value(bool value) { _out.append(value ? "true" : "false"); }
    void Value(const std::string& text) {
        if (IsPlain(text)) {
            _out.push_back('"');
            _out.append(text);
            _out.push_back('"');
        } else {
            // Anything that needs escaping (or is not valid UTF-8) goes through the library.
            _out.append(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
        }
    }
    template <class Enum>
        requires std::is_enum_v<Enum>
    void Value(Enum value) {
        Value(static_cast<std::int32_t>(value));
    }
    template <class Element>
    void Value(const std::vector<Element>& list) {
        _out.push_back('[');
        bool first = true;
        for (const Element& element : list) {
            const auto* record = Written(element);
            // The lists are public fields; an empty slot must not cost the player the whole save.
            if (record == nullptr) continue;
            if (!first) _out.push_back(',');
            first = false;
            Object(*record);
        }
        _out.push_back(']');
    }
    template <class Record>
    static const Record* Written(const Record& element) {
        return &element;
    }
    template <class Record>
    static const Record* Written(const std::shared_ptr<Record>& element) {
        return element.get();
    }

    // Printable ASCII without quote or backslash is written as it is.
    static bool IsPlain(const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 0x20 && u < 0x7F && c != '"' && c != '\\';
        });
    }

    Out& _out;
};

// Takes what a DocumentWriter writes and keeps only its length.
class ByteCount {
public:
    void push_back(char /*c*/) { ++_size; }
    void append(std::string_view text) { _size += text.size(); }
    void append(const char* begin, const char* end) { _size += static_cast<std::size_t>(end - begin); }
    [[nodiscard]] std::size_t Size() const { return _size; }

private:
    std::size_t _size = 0;
};

template <class Out>
void WriteDocument(const GameData& data, Out& out) {
    DocumentWriter<Out>(out).Object(data);
}

// About what one layer costs in the document, to size the text once.
constexpr std::size_t kBytesPerLayer = 64;

std::size_t EstimateSize(const GameData& data) {
    std::size_t layers = 0;
    for (const auto& picture : data.PictureDatas) layers += picture ? picture->LayerDatas.size() + 1 : 0;
    for (const auto& work : data.MyWorkDatas) layers += work ? work->LayerDatas.size() + 1 : 0;
    return 256 + layers * kBytesPerLayer;
}

// Reads the fields of one JSON object, naming the place of the first problem it meets.
class FieldReader {
public:
    FieldReader(const Json& object, std::string path) : _object(object), _path(std::move(path)) {}

    bool Int(const char* key, std::int32_t& field, std::string& problem) const {
        const Json* value = Find(key);
        if (value == nullptr) return true;
        const bool fits = value->is_number_integer() &&
                          (value->is_number_unsigned()
                               ? value->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                               : value->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                     value->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
        if (value->is_number_integer() && !fits) {
            problem = Place(key) + " is " + value->dump() + ", outside the 32-bit integer range";
            return false;
        }
        if (!fits) return Wrong(key, *value, "a 32-bit integer", problem);
        field = static_cast<std::int32_t>(value->get<std::int64_t>());
        return true;
    }

    bool Bool(const char* key, bool& field, std::string& problem) const {
        const Json* value = Find(key);
        if (value == nullptr) return true;
        if (!value->is_boolean()) return Wrong(key, *value, "true or false", problem);
        field = value->get<bool>();
        return true;
    }

    bool Text(const char* key, std::string& field, std::string& problem) const {
        const Json* value = Find(key);
        if (value == nullptr) return true;
        if (!value->is_string()) return Wrong(key, *value, "a string", problem);
        field = value->get<std::string>();
        return true;
    }

    template <class Enum>
    bool Number(const char* key, Enum& field, std::string& problem) const {
        std::int32_t number = static_cast<std::int32_t>(field);
        if (!Int(key, number, problem)) return false;
        // Numbers without a name are kept as they are, so a newer version's kinds survive.
        field = static_cast<Enum>(number);
        return true;
    }

    // Calls read(element, elementPath, problem) for each element of the list under `key`.
    template <class ReadElement>
    bool List(const char* key, std::string& problem, ReadElement read) const {
        const Json* value = Find(key);
        if (value == nullptr) return true;
        if (!value->is_array()) return Wrong(key, *value, "a list", problem);
        for (std::size_t i = 0; i < value->size(); ++i) {
            const std::string elementPath = Place(key) + "[" + std::to_string(i) + "]";
            if (!(*value)[i].is_object()) {
                problem = elementPath + " is " + KindOf((*value)[i]) + ", not an object";
                return false;
            }
            if (!read((*value)[i], elementPath, problem)) return false;
        }
        return true;
    }

private:
    const Json* Find(const char* key) const {
        auto found = _object.find(key);
        return found == _object.end() ? nullptr : &*found;
    }

    std::string Place(const char* key) const { return _path.empty() ? key : _path + "." + key; }

public:
    // "a string", "an array", "a fractional number", ...
    static std::string KindOf(const Json& value) {
        if (value.is_number_float()) return "a fractional number";
        return std::string(value.is_array() || value.is_object() ? "an " : "a ") + value.type_name();
    }

private:

    bool Wrong(const char* key, const Json& value, const char* expected, std::string& problem) const {
        problem = Place(key) + " is " + KindOf(value) + ", not " + expected;
        return false;
    }

    const Json& _object;
    std::string _path;
};

// The deepest nesting of lists and objects in `text`, counting brackets outside strings. The JSON
// library builds and copies trees recursively, so a document nested thousands deep overflows the
// stack; it is measured before it is parsed. For text that is not JSON the count may be off, but
// never below the depth the parser would reach before it stops at the first mistake.

// Whether the object has at least one of the document's own keys.
bool HasDocumentKey(const Json& root) {
    return std::any_of(kSavedKeys<GameData>.begin(), kSavedKeys<GameData>.end(),
                       [&](std::string_view key) { return root.contains(key.data()); });
}

bool ReadValue(const FieldReader& reader, const char* key, std::int32_t& field, std::string& problem) {
    return reader.Int(key, field, problem);
}
bool ReadValue(const FieldReader& reader, const char* key, bool& field, std::string& problem) {
    return reader.Bool(key, field, problem);
}
bool ReadValue(const FieldReader& reader, const char* key, std::string& field, std::string& problem) {
    return reader.Text(key, field, problem);
}
template <class Enum>
    requires std::is_enum_v<Enum>
bool ReadValue(const FieldReader& reader, const char* key, Enum& field, std::string& problem) {
    return reader.Number(key, field, problem);
}
template <class Element>
bool ReadValue(const FieldReader& owner, const char* key, std::vector<Element>& list, std::string& problem);

// The record's fields as its table lists them (game/data/SavedFields.h), in that order.
template <class Record>
bool ReadRecord(const FieldReader& reader, Record& record, std::string& problem) {
    return EverySavedField<Record>(
        [&](const auto& field) { return ReadValue(reader, field.Key.data(), record.*field.Member, problem); });
}

template <class Element>
bool ReadValue(const FieldReader& owner, const char* key, std::vector<Element>& list, std::string& problem) {
    return owner.List(key, problem, [&](const Json& item, const std::string& path, std::string& why) {
        Element element;
        if (!ReadRecord(FieldReader(item, path), RecordIn(element), why)) return false;
        list.push_back(std::move(element));
        return true;
    });
}

}  // namespace

std::string GameDataJson::Write(const GameData& data) {
    std::string text;
    text.reserve(EstimateSize(data));
    WriteDocument(data, text);
    return text;
}

std::size_t GameDataJson::WrittenSize(const GameData& data) {
    ByteCount count;
    WriteDocument(data, count);
    return count.Size();
}

std::size_t GameDataJson::NestingDepth(std::string_view text) { return JsonNesting::Depth(text); }

bool GameDataJson::Read(const std::string& text, GameData& data, std::string& problem) {
    if (NestingDepth(text) > kMaxNesting) {
        problem = "it nests lists and objects deeper than " + std::to_string(kMaxNesting) + " levels";
        return false;
    }
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        problem = "it is not valid JSON";
        return false;
    }
    if (!json.is_object()) {
        problem = "it is " + FieldReader::KindOf(json) + ", not an object";
        return false;
    }
    // Something else's object (another game's, or ours from a version that renamed everything)
    // would read as all defaults and be overwritten by the next save.
    if (!json.empty() && !HasDocumentKey(json)) {
        problem = "it is an object with none of the saved game data's keys";
        return false;
    }
    GameData read;
    if (!ReadRecord(FieldReader(json, ""), read, problem)) return false;
    data = std::move(read);
    return true;
}

}  // namespace hueleaf
