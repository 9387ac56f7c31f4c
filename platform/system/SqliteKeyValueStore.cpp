#include "platform/system/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <system_error>

#include "platform/Log.h"
#include "platform/system/AsideName.h"
#include "platform/system/WalCheckpointer.h"

namespace hueleaf {

namespace {

// Log pages after which the log is folded into the file (SQLite's own default).
constexpr int kFoldPages = 1000;

// The value column has no declared type, so SQLite keeps each value's own kind: an integer stays
// an integer and a text stays a text.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS pairs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Results that mean "this file is not a usable database", as opposed to "we cannot use it right
// now" (locked, read-only, out of memory, disk trouble), where moving the file would be wrong.
bool MeansUnreadableFile(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_SCHEMA || primary == SQLITE_FORMAT;
}

struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

bool ColumnIsInt(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) != SQLITE_INTEGER) return false;
    const sqlite3_int64 value = sqlite3_column_int64(statement, column);
    return value >= INT_MIN && value <= INT_MAX;
}

// A file name as an SQLite URI path: the characters URIs give a meaning are percent-encoded.
std::string UriPath(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7F) {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

// Opens the file for reading only: first as a database others may still write (the write-ahead
// log is read too), then as one nobody writes (without the log's shared memory, which a full disk
// or a read-only folder may not let SQLite make). None when neither can read its pairs.
sqlite3* OpenForReading(const std::filesystem::path& file) {
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        sqlite3* source = nullptr;
        const std::string uri = UriPath(file) + mode;
        if (sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
            sqlite3_exec(source, "SELECT count(*) FROM pairs", nullptr, nullptr, nullptr) == SQLITE_OK)
            return source;
        sqlite3_close_v2(source);
    }
    return nullptr;
}

}  // namespace

struct SqliteKeyValueStore::Statements {
    Statement Get;
    // The kind alone: SQLite answers typeof() without reading a long value's pages.
    Statement Kind;
    Statement Set;
    Statement Has;
    Statement Delete;
    Statement All;
    Statement Copy;
};

SqliteKeyValueStore::SqliteKeyValueStore(const std::filesystem::path& databaseFile, CopyProbe copyFailing)
    : _copyFailing(copyFailing) {
    OpenOrRecover(databaseFile);
}

SqliteKeyValueStore::~SqliteKeyValueStore() { Close(); }

void SqliteKeyValueStore::Close() {
    // The folding connection goes first, so the last one to close (this) folds the log and
    // removes it, as SQLite does.
    if (_database != nullptr) sqlite3_wal_hook(_database, nullptr, nullptr);
    _checkpointer.reset();
    _statements.reset();
    // close_v2: a statement still alive on a failed open (the integrity check) must not keep the
    // connection open for ever; the connection goes when its last statement does.
    if (_database != nullptr) sqlite3_close_v2(_database);
    _database = nullptr;
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::TryOpen(const std::string& location) {
    Close();
    OpenResult result;
    result.Code = sqlite3_open_v2(location.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        result.Code = code;
        result.Message = _database != nullptr ? sqlite3_errmsg(_database) : sqlite3_errstr(code);
        Close();
        return result;
    };
    if (result.Code != SQLITE_OK) return fail(result.Code);
    sqlite3_extended_result_codes(_database, 1);
    sqlite3_busy_timeout(_database, 2000);
    // quick_check reads every page, so a damaged file is found now rather than by a later save.
    // Reads go through a mapping of the file: the document of a player with a thousand works spans
    // some 1,400 pages, and a read call for each was most of the start-up's load. (SQLite maps
    // only on systems whose page cache serves reads and mappings alike; the browser build has none.)
    const char* setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA mmap_size=268435456", kSchema};
    for (const char* sql : setup) {
        const int code = sqlite3_exec(_database, sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return fail(code);
    }
    Statement check;
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(_database, "PRAGMA quick_check", -1, &raw, nullptr);
    check.reset(raw);
    if (code != SQLITE_OK) return fail(code);
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return fail(code == SQLITE_DONE ? SQLITE_CORRUPT : code);
    if (ColumnText(check.get(), 0) != "ok") {
        // The check lists every damaged page; the first of them says enough for the log.
        std::string problem = ColumnText(check.get(), 0);
        const std::size_t firstPage = problem.find("Page ");
        if (firstPage != std::string::npos) problem = problem.substr(firstPage);
        problem = problem.substr(0, std::min(problem.find('\n'), std::size_t{120}));
        fail(SQLITE_CORRUPT);
        result.Message = "integrity check: " + problem;
        return result;
    }
    check.reset();

    _statements = std::make_unique<Statements>();
    const std::pair<Statement*, const char*> prepared[] = {
        {&_statements->Get, "SELECT value FROM pairs WHERE key = ?1"},
        {&_statements->Kind, "SELECT typeof(value) FROM pairs WHERE key = ?1"},
        {&_statements->Set,
         "INSERT INTO pairs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&_statements->Has, "SELECT 1 FROM pairs WHERE key = ?1"},
        {&_statements->Delete, "DELETE FROM pairs WHERE key = ?1"},
        {&_statements->All, "SELECT key, value FROM pairs ORDER BY key"},
        {&_statements->Copy,
         "INSERT INTO pairs (key, value) SELECT ?2, value FROM pairs WHERE key = ?1 "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
    };
    for (const auto& [slot, sql] : prepared) {
        raw = nullptr;
        code = sqlite3_prepare_v2(_database, sql, -1, &raw, nullptr);
        slot->reset(raw);
        if (code != SQLITE_OK) return fail(code);
    }
    return result;
}

void SqliteKeyValueStore::OpenOrRecover(const std::filesystem::path& databaseFile) {
    _file = databaseFile;
    std::error_code error;
    if (databaseFile.has_parent_path()) std::filesystem::create_directories(databaseFile.parent_path(), error);
    OpenResult result = TryOpen(databaseFile.string());
    if (result.Code == SQLITE_OK) {
        Opened(databaseFile.string());
        // SQLite opens a file it may not write for reading only, and says so only at a write.
        if (sqlite3_db_readonly(_database, "main") == 1) {
            _writesFailing = true;
            Log::Error("The saved data file " + databaseFile.string() +
                       " can only be read: the saved progress is shown, but nothing of this run can be kept");
        }
        return;
    }
    if (MeansUnreadableFile(result.Code) && std::filesystem::exists(databaseFile, error)) {
        const std::filesystem::path aside = AsideName::MoveAside(databaseFile, "unreadable", error);
        if (!error) {
            _movedAside = aside;
            Log::Error("The saved data file " + databaseFile.string() + " could not be read (" + result.Message +
                       "); it was moved to " + aside.string() + " and a new one was made");
            result = TryOpen(databaseFile.string());
            if (result.Code == SQLITE_OK) {
                Opened(databaseFile.string());
                return;
            }
        } else {
            result.Message += "; moving it aside failed: " + error.message();
        }
    }
    if (OpenReadableCopy(databaseFile)) {
        Log::Error("Cannot write the saved data file " + databaseFile.string() + " (" + result.Message +
                   "): the saved progress was read, but what this run changes is kept in memory only");
        return;
    }
    Log::Error("Cannot use the saved data file " + databaseFile.string() + " (" + result.Message +
               "): progress of this run is kept in memory only and will be lost when the game closes");
    OpenInMemory();
}

bool SqliteKeyValueStore::OpenReadableCopy(const std::filesystem::path& databaseFile) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(databaseFile, error)) return false;
    sqlite3* source = OpenForReading(databaseFile);
    if (source == nullptr) return false;
    OpenInMemory();
    bool copied = false;
    if (_database != nullptr) {
        sqlite3_backup* backup = sqlite3_backup_init(_database, "main", source, "main");
        copied = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
    }
    sqlite3_close_v2(source);
    return copied;
}

void SqliteKeyValueStore::RemakeIfRemoved() {
    std::error_code error;
    if (!_persistent || std::filesystem::exists(_file, error) || error) return;
    // The open connection still reads the removed file: everything in it goes to the new one.
    std::vector<StoredPair> pairs = All();
    Log::Error("The saved data file " + _file.string() + " was removed while the game ran; it is written anew");
    _persistent = false;
    OpenOrRecover(_file);
    if (!_persistent) return;
    sqlite3_exec(_database, "BEGIN", nullptr, nullptr, nullptr);
    for (const StoredPair& pair : pairs) {
        sqlite3_stmt* statement = _statements->Set.get();
        BindKey(statement, pair.Key);
        if (const int* number = std::get_if<int>(&pair.Value))
            sqlite3_bind_int(statement, 2, *number);
        else
            sqlite3_bind_text64(statement, 2, std::get<std::string>(pair.Value).data(),
                                std::get<std::string>(pair.Value).size(), SQLITE_STATIC, SQLITE_UTF8);
        RunWrite(statement, "rewriting", pair.Key);
    }
    if (sqlite3_exec(_database, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) _writesFailing = true;
}

void SqliteKeyValueStore::Opened(const std::string& location) {
    _persistent = true;
#ifndef __EMSCRIPTEN__
    // The log is folded into the file beside the game instead of inside the commit that made it
    // long (SQLite's own automatic fold): a commit returns once it is durable in the log.
    _checkpointer = std::make_unique<WalCheckpointer>(location);
    sqlite3_wal_hook(
        _database,
        [](void* checkpointer, sqlite3*, const char*, int pages) {
            if (pages >= kFoldPages) static_cast<WalCheckpointer*>(checkpointer)->Request();
            return SQLITE_OK;
        },
        _checkpointer.get());
#else
    (void)location;
#endif
}

int SqliteKeyValueStore::LogFolds() const { return _checkpointer ? _checkpointer->Folds() : 0; }

void SqliteKeyValueStore::OpenInMemory() {
    const OpenResult result = TryOpen(":memory:");
    if (result.Code != SQLITE_OK) {
        // Only out of memory gets here; nothing sensible is left to do but say it.
        Log::Error("Cannot open even an in-memory store: " + result.Message);
    }
}

void SqliteKeyValueStore::RunWrite(sqlite3_stmt* statement, const std::string& what, const std::string& key) {
    const int code = sqlite3_step(statement);
    _writesFailing = code != SQLITE_DONE;
    if (_writesFailing) {
        Log::Error("Saving failed: " + what + " \"" + key + "\" was not written (" + sqlite3_errmsg(_database) + ")");
    }
    sqlite3_reset(statement);
}

int SqliteKeyValueStore::GetInt(const std::string& key, int defaultValue) {
    if (!_statements) return defaultValue;
    sqlite3_stmt* statement = _statements->Get.get();
    BindKey(statement, key);
    const int value = sqlite3_step(statement) == SQLITE_ROW && ColumnIsInt(statement, 0)
                          ? sqlite3_column_int(statement, 0)
                          : defaultValue;
    sqlite3_reset(statement);
    return value;
}

void SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    RemakeIfRemoved();
    if (!_statements) return;
    sqlite3_stmt* statement = _statements->Set.get();
    BindKey(statement, key);
    sqlite3_bind_int(statement, 2, value);
    RunWrite(statement, "integer", key);
}

std::string SqliteKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    if (!_statements) return defaultValue;
    sqlite3_stmt* statement = _statements->Get.get();
    BindKey(statement, key);
    std::string value = defaultValue;
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_TEXT) {
        value = ColumnText(statement, 0);
    }
    sqlite3_reset(statement);
    return value;
}

bool SqliteKeyValueStore::ReadText(const std::string& key, std::string& into, std::size_t spare) {
    if (!_statements) return false;
    sqlite3_stmt* statement = _statements->Get.get();
    BindKey(statement, key);
    bool found = false;
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(statement, 0));
        into.clear();
        into.reserve(bytes + spare);
        into.assign(text == nullptr ? "" : text, text == nullptr ? 0 : bytes);
        found = true;
    }
    sqlite3_reset(statement);
    return found;
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    RemakeIfRemoved();
    if (!_statements) return;
    sqlite3_stmt* statement = _statements->Set.get();
    BindKey(statement, key);
    sqlite3_bind_text64(statement, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    RunWrite(statement, "text", key);
}

bool SqliteKeyValueStore::HasKey(const std::string& key) {
    if (!_statements) return false;
    sqlite3_stmt* statement = _statements->Has.get();
    BindKey(statement, key);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_reset(statement);
    return found;
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    RemakeIfRemoved();
    if (!_statements) return;
    sqlite3_stmt* statement = _statements->Delete.get();
    BindKey(statement, key);
    RunWrite(statement, "deleting", key);
}

void SqliteKeyValueStore::Flush() {
    // Every write is already committed; this only folds the write-ahead log into the main file.
    if (_database != nullptr) sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

KeyValueStore::Kind SqliteKeyValueStore::KindOf(const std::string& key) {
    if (!_statements) return Kind::Absent;
    sqlite3_stmt* statement = _statements->Kind.get();
    BindKey(statement, key);
    Kind kind = Kind::Absent;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const std::string type = ColumnText(statement, 0);
        kind = type == "text" ? Kind::Text : type == "integer" ? Kind::Integer : Kind::Other;
    }
    sqlite3_reset(statement);
    if (kind != Kind::Integer) return kind;
    // An integer beyond 32 bits is not one this store hands out.
    statement = _statements->Get.get();
    BindKey(statement, key);
    if (sqlite3_step(statement) != SQLITE_ROW || !ColumnIsInt(statement, 0)) kind = Kind::Other;
    sqlite3_reset(statement);
    return kind;
}

bool SqliteKeyValueStore::CopyValue(const std::string& from, const std::string& to) {
    RemakeIfRemoved();
    if (!_statements) return false;
    sqlite3_stmt* statement = _statements->Copy.get();
    BindKey(statement, from);
    sqlite3_bind_text(statement, 2, to.data(), static_cast<int>(to.size()), SQLITE_TRANSIENT);
    const int code = sqlite3_step(statement);
    _writesFailing = code != SQLITE_DONE;
    if (code != SQLITE_DONE)
        Log::Error("Saving failed: \"" + from + "\" was not copied to \"" + to + "\" (" + sqlite3_errmsg(_database) + ")");
    // Nothing changes when there is no value under `from`.
    const bool copied = code == SQLITE_DONE && sqlite3_changes(_database) == 1;
    sqlite3_reset(statement);
    return copied;
}

std::vector<StoredPair> SqliteKeyValueStore::All() {
    std::vector<StoredPair> pairs;
    if (!_statements) return pairs;
    sqlite3_stmt* statement = _statements->All.get();
    sqlite3_reset(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        StoredPair pair;
        pair.Key = ColumnText(statement, 0);
        // A value of another kind (only a hand-edited file has one) is listed as SQLite's text of it.
        if (ColumnIsInt(statement, 1)) {
            pair.Value = sqlite3_column_int(statement, 1);
        } else {
            pair.Value = ColumnText(statement, 1);
        }
        pairs.push_back(std::move(pair));
    }
    sqlite3_reset(statement);
    return pairs;
}

}  // namespace hueleaf
