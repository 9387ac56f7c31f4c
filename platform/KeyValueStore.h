#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/StoredPair.h"

namespace hueleaf {

// The local key-value store: integers and texts under text keys. A key holds one value; setting
// an integer where a text was (or the reverse) replaces it. Reading a key that is absent or holds
// the other kind returns the given default. Every Set/Delete is durable when it returns on
// implementations that keep data (the desktop one commits each write); Flush exists for callers
// that want to say "now", and is cheap.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    [[nodiscard]] virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    [[nodiscard]] virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    [[nodiscard]] virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void Flush() = 0;
    // Every pair, sorted by key.
    [[nodiscard]] virtual std::vector<StoredPair> All() = 0;

    // What a key holds. A hand-edited or foreign file can hold kinds this interface cannot hand
    // out (in the desktop store a BLOB, a REAL, a NULL or an integer beyond 32 bits): Other.
    enum class Kind { Absent, Integer, Text, Other };
    [[nodiscard]] virtual Kind KindOf(const std::string& key) = 0;
    // Copies the value under `from` to `to` exactly as it is stored, whatever its kind. False when
    // `from` is absent or the copy was not written.
    virtual bool CopyValue(const std::string& from, const std::string& to) = 0;

    // True from a write that did not reach the disk (a full disk, a folder made read-only or
    // removed, a store that could only be opened for reading) until one that did.
    [[nodiscard]] virtual bool WritesFailing() { return false; }

    // Puts the text under `key` into `into` with at least `spare` bytes of capacity left after it,
    // for a reader that looks past a text's end (a document of megabytes is then not copied once
    // more to make room). False, `into` left alone, when the key holds no text.
    virtual bool ReadText(const std::string& key, std::string& into, std::size_t spare) {
        if (KindOf(key) != Kind::Text) return false;
        into = GetString(key, "");
        into.reserve(into.size() + spare);
        return true;
    }
};

}  // namespace hueleaf
