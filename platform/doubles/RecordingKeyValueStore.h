#pragma once
#include <map>

#include "platform/KeyValueStore.h"

namespace hueleaf {

// The store in memory, for tests that need no file. Same rules as the desktop store.
class RecordingKeyValueStore final : public KeyValueStore {
public:
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    [[nodiscard]] bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void Flush() override {}
    [[nodiscard]] std::vector<StoredPair> All() override;
    [[nodiscard]] Kind KindOf(const std::string& key) override;
    bool CopyValue(const std::string& from, const std::string& to) override;

private:
    std::map<std::string, std::variant<int, std::string>> _values;
};

}  // namespace hueleaf
