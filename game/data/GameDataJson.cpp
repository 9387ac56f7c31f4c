#include "game/data/GameDataJson.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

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

    void Key(const char* key, bool first = false) {
        if (!first) _out.push_back(',');
        _out.push_back('"');
        _out.append(key);
        _out.append("\":");
    }
    void Int(std::int32_t value) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        _out.append(digits, end);
    }
    void Bool(bool value) { _out.append(value ? "true" : "false"); }
    void Text(const std::string& text) {
        if (IsPlain(text)) {
            _out.push_back('"');
            _out.append(text);
            _out.push_back('"');
        } else {
            // Anything that needs escaping (or is not valid UTF-8) goes through the library.
            _out.append(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
        }
    }

    void Layers(const std::vector<LayerData>& layers) {
        _out.push_back('[');
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (i > 0) _out.push_back(',');
            _out.push_back('{');
            Key("ID", true);
            Int(layers[i].ID);
            Key("Color");
            Text(layers[i].Color);
            Key("ColorType");
            Int(static_cast<std::int32_t>(layers[i].ColorType));
            Key("OverlayType");
            Int(static_cast<std::int32_t>(layers[i].OverlayType));
            _out.push_back('}');
        }
        _out.push_back(']');
    }
    void Picture(const PictureData& picture) {
        _out.push_back('{');
        Key("ConfigID", true);
        Int(picture.ConfigID);
        Key("IsComplete");
        Bool(picture.IsComplete);
        Key("IsUnlock");
        Bool(picture.IsUnlock);
        Key("LayerDatas");
        Layers(picture.LayerDatas);
        _out.push_back('}');
    }
    void Work(const MyWorkData& work) {
        _out.push_back('{');
        Key("ID", true);
        Text(work.ID);
        Key("ConfigID");
        Int(work.ConfigID);
        Key("LayerDatas");
        Layers(work.LayerDatas);
        _out.push_back('}');
    }
    template <class T, class WriteEntry>
    void List(const std::vector<std::shared_ptr<T>>& entries, WriteEntry writeEntry) {
        _out.push_back('[');
        bool first = true;
        for (const auto& entry : entries) {
            // The lists are public fields; an empty slot must not cost the player the whole save.
            if (!entry) continue;
            if (!first) _out.push_back(',');
            first = false;
            (this->*writeEntry)(*entry);
        }
        _out.push_back(']');
    }

private:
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
    void append(const char* text) { _size += std::strlen(text); }
    void append(const char* begin, const char* end) { _size += static_cast<std::size_t>(end - begin); }
    void append(const std::string& text) { _size += text.size(); }
    [[nodiscard]] std::size_t Size() const { return _size; }

private:
    std::size_t _size = 0;
};

template <class Out>
void WriteDocument(const GameData& data, Out& out) {
    DocumentWriter<Out> writer(out);
    out.push_back('{');
    writer.Key("PictureDatas", true);
    writer.List(data.PictureDatas, &DocumentWriter<Out>::Picture);
    writer.Key("MyWorkDatas");
    writer.List(data.MyWorkDatas, &DocumentWriter<Out>::Work);
    writer.Key("IsMusicOn");
    writer.Bool(data.IsMusicOn);
    writer.Key("IsSoundOn");
    writer.Bool(data.IsSoundOn);
    writer.Key("IsVibrationOn");
    writer.Bool(data.IsVibrationOn);
    writer.Key("IsCompleteTutorial");
    writer.Bool(data.IsCompleteTutorial);
    writer.Key("IsFirstOpen");
    writer.Bool(data.IsFirstOpen);
    out.push_back('}');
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
    static constexpr const char* kKeys[] = {"PictureDatas",  "MyWorkDatas",        "IsMusicOn",  "IsSoundOn",
                                            "IsVibrationOn", "IsCompleteTutorial", "IsFirstOpen"};
    return std::any_of(std::begin(kKeys), std::end(kKeys), [&](const char* key) { return root.contains(key); });
}

bool ReadLayers(const FieldReader& owner, std::vector<LayerData>& layers, std::string& problem) {
    return owner.List("LayerDatas", problem, [&](const Json& item, const std::string& path, std::string& why) {
        FieldReader reader(item, path);
        LayerData layer;
        if (!reader.Int("ID", layer.ID, why) || !reader.Text("Color", layer.Color, why) ||
            !reader.Number("ColorType", layer.ColorType, why) || !reader.Number("OverlayType", layer.OverlayType, why)) {
            return false;
        }
        layers.push_back(std::move(layer));
        return true;
    });
}

bool ReadPictures(const FieldReader& root, GameData& data, std::string& problem) {
    return root.List("PictureDatas", problem, [&](const Json& item, const std::string& path, std::string& why) {
        FieldReader reader(item, path);
        auto picture = std::make_shared<PictureData>();
        if (!reader.Int("ConfigID", picture->ConfigID, why) || !reader.Bool("IsComplete", picture->IsComplete, why) ||
            !reader.Bool("IsUnlock", picture->IsUnlock, why) || !ReadLayers(reader, picture->LayerDatas, why)) {
            return false;
        }
        data.PictureDatas.push_back(std::move(picture));
        return true;
    });
}

bool ReadWorks(const FieldReader& root, GameData& data, std::string& problem) {
    return root.List("MyWorkDatas", problem, [&](const Json& item, const std::string& path, std::string& why) {
        FieldReader reader(item, path);
        auto work = std::make_shared<MyWorkData>();
        if (!reader.Text("ID", work->ID, why) || !reader.Int("ConfigID", work->ConfigID, why) ||
            !ReadLayers(reader, work->LayerDatas, why)) {
            return false;
        }
        data.MyWorkDatas.push_back(std::move(work));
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
    const FieldReader root(json, "");
    if (!ReadPictures(root, read, problem) || !ReadWorks(root, read, problem) ||
        !root.Bool("IsMusicOn", read.IsMusicOn, problem) || !root.Bool("IsSoundOn", read.IsSoundOn, problem) ||
        !root.Bool("IsVibrationOn", read.IsVibrationOn, problem) ||
        !root.Bool("IsCompleteTutorial", read.IsCompleteTutorial, problem) ||
        !root.Bool("IsFirstOpen", read.IsFirstOpen, problem)) {
        return false;
    }
    data = std::move(read);
    return true;
}

}  // namespace hueleaf
