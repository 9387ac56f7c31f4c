#pragma once
#include <memory>

#include "platform/Journal.h"
#include "platform/KeyValueStore.h"

namespace hueleaf {

// Journals every write (SetInt, SetString, DeleteKey, Flush); reads pass straight through.
// A text longer than kMaxJournaledText is journaled as {"length": n, "start": first characters}:
// the saved document is rewritten whole on every save and can run to megabytes, and the dump
// shows the stored value itself anyway.
class JournaledKeyValueStore final : public KeyValueStore {
public:
    static constexpr std::size_t kMaxJournaledText = 4096;

    JournaledKeyValueStore(std::unique_ptr<KeyValueStore> inner, Journal& journal);

    [[nodiscard]] int GetInt(const std::string& key, int defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    [[nodiscard]] bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void Flush() override;
    [[nodiscard]] std::vector<StoredPair> All() override;
    [[nodiscard]] Kind KindOf(const std::string& key) override;
    bool CopyValue(const std::string& from, const std::string& to) override;
    bool ReadText(const std::string& key, std::string& into, std::size_t spare) override;
    [[nodiscard]] bool WritesFailing() override { return _inner->WritesFailing(); }

private:
    std::unique_ptr<KeyValueStore> _inner;
    Journal& _journal;
};

}  // namespace hueleaf
