/*
 * Keeps integers and texts side by side in one map, each key holding a single typed value. Writing
 * a key with the other type replaces both its value and its kind. Typed reads never convert, so
 * they fall back to the caller's default on a mismatch.
 */
#include "platform/doubles/RecordingKeyValueStore.h"

namespace hueleaf {

int RecordingKeyValueStore::GetInt(const std::string& key, int defaultValue) {
    auto found = _values.find(key);
    // A text "5" read as an integer gives the default, exactly as an absent key does; KindOf tells
    // the two cases apart.
    if (found == _values.end() || !std::holds_alternative<int>(found->second)) return defaultValue;
    return std::get<int>(found->second);
}

void RecordingKeyValueStore::SetInt(const std::string& key, int value) { _values[key] = value; }

std::string RecordingKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<std::string>(found->second)) return defaultValue;
    return std::get<std::string>(found->second);
}

void RecordingKeyValueStore::SetString(const std::string& key, const std::string& value) { _values[key] = value; }

bool RecordingKeyValueStore::HasKey(const std::string& key) { return _values.count(key) != 0; }

void RecordingKeyValueStore::DeleteKey(const std::string& key) { _values.erase(key); }

std::vector<StoredPair> RecordingKeyValueStore::All() {
    std::vector<StoredPair> pairs;
    pairs.reserve(_values.size());
    // The map is ordered, so the pairs come out sorted by key and not in the order they were
    // written.
    for (const auto& [key, value] : _values) pairs.push_back({key, value});
    return pairs;
}

KeyValueStore::Kind RecordingKeyValueStore::KindOf(const std::string& key) {
    auto found = _values.find(key);
    if (found == _values.end()) return Kind::Absent;
    return std::holds_alternative<int>(found->second) ? Kind::Integer : Kind::Text;
}

bool RecordingKeyValueStore::CopyValue(const std::string& from, const std::string& to) {
    auto found = _values.find(from);
    // A missing source leaves the target as it was.
    if (found == _values.end()) return false;
    const auto value = found->second;
    // The whole variant is stored, so the target takes over the source's kind as well.
    _values[to] = value;
    return true;
}

}  // namespace hueleaf
