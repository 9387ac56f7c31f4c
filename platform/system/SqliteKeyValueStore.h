#pragma once
#include <filesystem>
#include <memory>

#include "platform/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hueleaf {

class WalCheckpointer;

// The desktop key-value store: one SQLite database file in the data folder. The database runs in
// write-ahead-log mode with synchronous=FULL and every Set/Delete is its own committed
// transaction, so when a call returns the value is on disk, and a crash or power cut leaves either
// the old or the new value whole.
//
// Opening never destroys data. A file that is not a readable database (damaged, or something
// else entirely) is renamed aside, next to where it was, a fresh database is made, and an error
// line says where the old file went. When the database cannot be used for any other reason
// (locked by another process, read-only, disk trouble) the store keeps this run's values in
// memory, says so, and leaves the file alone; what the file holds is read into that memory first
// when it can be read at all (a read-only folder, a full disk), so the player still sees their
// progress. Writes report failure then (WritesFailing), as they do when one does not commit.
//
// A database file removed while the game runs (its folder deleted) is noticed at the next write:
// a new file is made where it was and everything the store held is written to it again.
//
// Where the file is itself only a copy kept elsewhere later (the browser's in-memory folder, copied
// to IndexedDB), `copyFailing` says whether the last copy failed; writes count as failing then too.
class SqliteKeyValueStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "store.sqlite3";
    using CopyProbe = bool (*)();

    explicit SqliteKeyValueStore(const std::filesystem::path& databaseFile, CopyProbe copyFailing = nullptr);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    [[nodiscard]] static std::filesystem::path FileIn(const std::filesystem::path& dataFolder) {
        return dataFolder / kFileName;
    }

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
    [[nodiscard]] bool WritesFailing() override {
        return _writesFailing || !_persistent || (_copyFailing != nullptr && _copyFailing());
    }

    // False when the store fell back to memory: nothing of this run will be kept.
    [[nodiscard]] bool IsPersistent() const { return _persistent; }
    // Folds of the log into the file made so far beside the game (tests wait on it).
    [[nodiscard]] int LogFolds() const;
    // Where an unreadable file was moved on opening; empty when nothing was moved.
    [[nodiscard]] const std::filesystem::path& MovedAside() const { return _movedAside; }

private:
    struct Statements;
    // Result of one attempt to open a database: the SQLite result code and its message.
    struct OpenResult {
        int Code = 0;
        std::string Message;
    };

    OpenResult TryOpen(const std::string& location);
    void OpenOrRecover(const std::filesystem::path& databaseFile);
    void OpenInMemory();
    // The file's content copied into an in-memory database, for a file that cannot be written.
    bool OpenReadableCopy(const std::filesystem::path& databaseFile);
    // Before a write: a file removed since it was opened is made again with every pair.
    void RemakeIfRemoved();
    // The file at `location` is open and usable.
    void Opened(const std::string& location);
    void Close();
    // Runs a finished write statement; logs when it did not commit.
    void RunWrite(sqlite3_stmt* statement, const std::string& what, const std::string& key);

    sqlite3* _database = nullptr;
    std::unique_ptr<Statements> _statements;
    std::unique_ptr<WalCheckpointer> _checkpointer;
    bool _persistent = false;
    bool _writesFailing = false;
    CopyProbe _copyFailing = nullptr;
    std::filesystem::path _file;
    std::filesystem::path _movedAside;
};

}  // namespace hueleaf
