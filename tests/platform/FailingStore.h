/*
 * A store double that keeps its values in an in-memory recording store and drops changes while its
 * flag is set. Reads go through regardless, so values written before a failure stay readable
 * during it.
 */
#pragma once
#include "platform/KeyValueStore.h"
#include "platform/doubles/RecordingKeyValueStore.h"

namespace hueleaf::testing {

// Loses every write while `Failing` is set and says so, as a full disk does.
class FailingStore final : public KeyValueStore {
public:
    bool Failing = false;
    int GetInt(const std::string& key, int defaultValue) override { return _kept.GetInt(key, defaultValue); }
    void SetInt(const std::string& key, int value) override {
        if (!Failing) _kept.SetInt(key, value);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        return _kept.GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override {
        if (!Failing) _kept.SetString(key, value);
    }
    bool HasKey(const std::string& key) override { return _kept.HasKey(key); }
    void DeleteKey(const std::string& key) override {
        if (!Failing) _kept.DeleteKey(key);
    }
    void Flush() override {}
    std::vector<StoredPair> All() override { return _kept.All(); }
    Kind KindOf(const std::string& key) override { return _kept.KindOf(key); }
    // While failing, the copy is not attempted and false is returned; otherwise the result is the
    // inner store's.
    bool CopyValue(const std::string& from, const std::string& to) override { return !Failing && _kept.CopyValue(from, to); }
    // Reports the flag itself, so the answer changes as soon as a test sets it, even before a
    // write.
    bool WritesFailing() override { return Failing; }

private:
    RecordingKeyValueStore _kept;
};

}  // namespace hueleaf::testing
