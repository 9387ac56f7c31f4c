#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/RandomSource.h"

struct sqlite3;

namespace hueleaf {

// The analytics events of this install, on disk until a collector has taken them: an SQLite
// database of its own in the data folder (never the saved game's store), in write-ahead-log mode,
// each append its own transaction, so a crash or a run without network loses nothing recorded.
// Every event gets a random UUID, the key a collector de-duplicates on when an upload is retried.
// The queue is bounded: past the limit the oldest waiting event is dropped and counted, and the
// count is reported to the collector with the next upload. Uploaded events are kept as a short
// history (for --events) and then pruned. Safe to use from the main thread and the uploader.
class EventQueue {
public:
    static constexpr const char* kFileName = "events.sqlite3";
    static constexpr std::size_t kDefaultCapacity = 10000;
    static constexpr std::size_t kSentHistory = 200;

    struct Event {
        std::int64_t Id = 0;
        std::string Uuid;
        std::string Name;
        std::string Timestamp;  // UTC, ISO 8601 with milliseconds
        nlohmann::ordered_json Properties = nlohmann::ordered_json::object();
        bool Sent = false;
    };

    explicit EventQueue(const std::filesystem::path& databaseFile, std::size_t capacity = kDefaultCapacity);
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    [[nodiscard]] static std::filesystem::path FileIn(const std::filesystem::path& dataFolder) {
        return dataFolder / kFileName;
    }

    // False when the file could not be opened: events of this run are then not kept.
    [[nodiscard]] bool IsOpen() const { return _database != nullptr; }
    // A random UUID made on first use and kept with the queue: no personal data.
    [[nodiscard]] const std::string& InstallId() const { return _installId; }

    void Append(const std::string& name, const nlohmann::ordered_json& properties);
    // The oldest events not yet uploaded, up to `count`.
    [[nodiscard]] std::vector<Event> Oldest(std::size_t count);
    void MarkSent(const std::vector<std::int64_t>& ids);
    // Events the collector refused for good: they leave the queue and are counted as dropped, so
    // the next report says how many were lost.
    void Discard(const std::vector<std::int64_t>& ids);
    // Everything goes, uploaded or not, dropped counts included: the player refused collection.
    void Clear();
    // The newest events, uploaded or not, oldest of them first.
    [[nodiscard]] std::vector<Event> Latest(std::size_t count);
    [[nodiscard]] std::size_t Waiting();

    // Events dropped (the queue was full, or the collector refused them) and not yet reported to
    // a collector, with the UUID and the time that report carries (the same on every retry).
    struct DropReport {
        std::int64_t Count = 0;
        std::string Uuid;
        std::string Timestamp;
    };
    [[nodiscard]] DropReport UnreportedDrops();
    void DropsReported(std::int64_t count);
    [[nodiscard]] std::int64_t DroppedTotal();

private:
    // SQLITE_OK, or the SQLite result of the step that failed.
    int Open(const std::filesystem::path& databaseFile);
    bool Execute(const char* sql);
    // Before a write, with the lock held: the folder or the file deleted under a running game
    // would leave the connection writing into an unlinked file, and every later event lost. The
    // queue is copied whole (events, install id, drop counts) into a new file at its path.
    void RemakeIfRemoved();
    [[nodiscard]] std::string Meta(const std::string& key);
    void SetMeta(const std::string& key, const std::string& value);
    [[nodiscard]] std::int64_t MetaNumber(const std::string& key);
    std::vector<Event> Select(const char* sql, std::size_t count);
    std::string EnsureInstallId();
    // Adds `count` to the dropped totals, inside the caller's transaction.
    void CountDropped(std::int64_t count);

    std::mutex _mutex;
    sqlite3* _database = nullptr;
    std::filesystem::path _file;
    std::size_t _capacity;
    // Events not yet uploaded, counted once at opening and kept up to date, so an append never
    // has to count the table.
    std::size_t _waiting = 0;
    struct Statements;
    std::unique_ptr<Statements> _statements;
    std::string _installId;
    // Event ids are UUIDs that must differ across runs even when the game's draws are seeded.
    RandomSource _random;
};

}  // namespace hueleaf
