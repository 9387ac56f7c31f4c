/*
 * Journals changes to a key-value store before forwarding them, so an entry shows what was asked
 * for and not whether it succeeded. Reads are forwarded without an entry, and long texts are
 * shortened for the journal only.
 */
#include "platform/journaled/JournaledKeyValueStore.h"

#include <nlohmann/json.hpp>

namespace hueleaf {

namespace {
constexpr const char* kService = "store";
// Counted in bytes. It must stay below kMaxJournaledText, because the cut below reads the byte at
// this index.
constexpr std::size_t kJournaledStart = 256;

nlohmann::ordered_json TextArgument(const std::string& value) {
    // A text of exactly 4096 bytes is still journaled whole; one of 4097 becomes a summary.
    if (value.size() <= JournaledKeyValueStore::kMaxJournaledText) return value;
    nlohmann::ordered_json summary;
    summary["length"] = value.size();
    // Cut on a character boundary so the journal stays valid UTF-8.
    std::size_t cut = kJournaledStart;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0u) == 0x80u) --cut;
    // If a three-byte character starts at byte 255, byte 256 is a continuation byte, so the cut
    // moves back to 255 and the character is left out whole.
    summary["start"] = value.substr(0, cut);
    return summary;
}
}  // namespace

JournaledKeyValueStore::JournaledKeyValueStore(std::unique_ptr<KeyValueStore> inner, Journal& journal)
    : _inner(std::move(inner)), _journal(journal) {}

int JournaledKeyValueStore::GetInt(const std::string& key, int defaultValue) {
    return _inner->GetInt(key, defaultValue);
}

void JournaledKeyValueStore::SetInt(const std::string& key, int value) {
    _journal.Record(kService, "SetInt", {key, value});
    _inner->SetInt(key, value);
}

std::string JournaledKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    return _inner->GetString(key, defaultValue);
}

void JournaledKeyValueStore::SetString(const std::string& key, const std::string& value) {
    // Only the journal gets the shortened form; the store receives the full value.
    _journal.Record(kService, "SetString", {key, TextArgument(value)});
    _inner->SetString(key, value);
}

bool JournaledKeyValueStore::HasKey(const std::string& key) { return _inner->HasKey(key); }

void JournaledKeyValueStore::DeleteKey(const std::string& key) {
    _journal.Record(kService, "DeleteKey", {key});
    _inner->DeleteKey(key);
}

void JournaledKeyValueStore::Flush() {
    _journal.Record(kService, "Flush");
    _inner->Flush();
}

std::vector<StoredPair> JournaledKeyValueStore::All() { return _inner->All(); }

KeyValueStore::Kind JournaledKeyValueStore::KindOf(const std::string& key) { return _inner->KindOf(key); }

bool JournaledKeyValueStore::ReadText(const std::string& key, std::string& into, std::size_t spare) {
    return _inner->ReadText(key, into, spare);
}

bool JournaledKeyValueStore::CopyValue(const std::string& from, const std::string& to) {
    // The entry names the two keys but not the copied value, and it is written even if the copy
    // then returns false.
    _journal.Record(kService, "CopyValue", {from, to});
    return _inner->CopyValue(from, to);
}

}  // namespace hueleaf
