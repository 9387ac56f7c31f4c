/*
 * Keeps analytics events in an SQLite file until they are uploaded, refused or pushed out by newer
 * ones. Append adds rows with sent = 0; the uploader reads them with Oldest and settles them by id
 * through MarkSent or Discard. The meta table holds the install id and the drop counters. Public
 * calls that touch the database take _mutex, and the private helpers rely on it being held
 * already. Writers first let RemakeIfRemoved restore a deleted file, then group their changes in
 * one transaction, with _waiting following the count of unsent rows.
 */
#include "platform/system/EventQueue.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <system_error>

#include "platform/Log.h"
#include "platform/system/AsideName.h"
#include "platform/system/UtcTime.h"

namespace hueleaf {

namespace {

// AUTOINCREMENT never hands out an id twice, so an id still held by an upload cannot match a newer
// event after its own row is gone. The index on (sent, id) serves the search for the oldest unsent
// rows.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT NOT NULL, "
    "name TEXT NOT NULL, timestamp TEXT NOT NULL, properties TEXT NOT NULL, sent INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS events_waiting ON events (sent, id);"
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;";

struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// Returns null when the SQL cannot be compiled, for example because a table is missing.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Statement(raw);
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once. Callers pass temporaries, such as a
    // fresh UUID or dumped JSON, that are gone before the statement is stepped.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The text is fetched before its byte count, so the count belongs to the UTF-8 form. A NULL column
// becomes an empty string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string()
                           : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

// Kept prepared: an append runs on the main thread between frames.
struct EventQueue::Statements {
    Statement Insert;
    Statement DropOldest;
};

EventQueue::EventQueue(const std::filesystem::path& databaseFile, std::size_t capacity)
    : _file(databaseFile), _capacity(capacity) {
    std::error_code error;
    if (databaseFile.has_parent_path()) std::filesystem::create_directories(databaseFile.parent_path(), error);
    const int code = Open(databaseFile);
    // Only a file SQLite calls no database, or damaged, is moved aside: a full disk, a read-only or
    // locked file says nothing about the events waiting in it, nor about the install id.
    const int primary = code & 0xFF;
    if ((primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) && std::filesystem::exists(databaseFile, error)) {
        const std::filesystem::path aside = AsideName::MoveAside(databaseFile, "unreadable", error);
        if (!error) Log::Error("The analytics queue " + databaseFile.string() + " was unreadable; moved to " + aside.string());
        // With the damaged file out of the way, this second Open creates an empty queue at the
        // same path. If the move failed, it is not tried.
        if (error || Open(databaseFile) != SQLITE_OK)
            Log::Error("Analytics events of this run are not kept: " + databaseFile.string());
    } else if (code != SQLITE_OK) {
        Log::Error("The analytics queue " + databaseFile.string() + " cannot be used now (" + sqlite3_errstr(code) +
                   "); events of this run are not kept, those waiting in it stay for a later run");
    }
    if (IsOpen()) _installId = EnsureInstallId();
}

EventQueue::~EventQueue() {
    // The prepared statements belong to the connection and are finalized before it is closed.
    _statements.reset();
    if (_database != nullptr) sqlite3_close_v2(_database);
}

// Replaces the current connection, if there is one. On failure _database stays null, which is what
// IsOpen and the other methods test; on success the statements are prepared and _waiting is
// counted afresh from the file.
int EventQueue::Open(const std::filesystem::path& databaseFile) {
    _statements.reset();
    if (_database != nullptr) sqlite3_close_v2(_database);
    _database = nullptr;
    sqlite3* database = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    const int opened = sqlite3_open_v2(databaseFile.string().c_str(), &database, flags, nullptr);
    if (opened != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, and it has to be closed too;
        // closing null does nothing.
        sqlite3_close_v2(database);
        return opened;
    }
    _database = database;
    // Set before the first statement, so that switching the journal mode and creating the tables
    // also wait up to two seconds for a lock held elsewhere.
    sqlite3_busy_timeout(_database, 2000);
    // NORMAL in WAL mode: a committed event survives the game being killed; only a power cut may
    // take the last few, and it keeps one event well under a frame.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema}) {
        const int code = sqlite3_exec(_database, sql, nullptr, nullptr, nullptr);
        if (code == SQLITE_OK) continue;
        sqlite3_close_v2(_database);
        _database = nullptr;
        return code;
    }
    _statements = std::make_unique<Statements>();
    _statements->Insert =
        Prepare(_database, "INSERT INTO events (uuid, name, timestamp, properties) VALUES (?1, ?2, ?3, ?4)");
    _statements->DropOldest = Prepare(
        _database, "DELETE FROM events WHERE id IN (SELECT id FROM events WHERE sent = 0 ORDER BY id LIMIT ?1)");
    Statement count = Prepare(_database, "SELECT COUNT(*) FROM events WHERE sent = 0");
    _waiting = count && sqlite3_step(count.get()) == SQLITE_ROW
                   ? static_cast<std::size_t>(sqlite3_column_int64(count.get(), 0))
                   : 0;
    return SQLITE_OK;
}

bool EventQueue::Execute(const char* sql) {
    return sqlite3_exec(_database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void EventQueue::RemakeIfRemoved() {
    std::error_code error;
    // When the existence check itself fails, the file is not taken as removed and the connection
    // stays as it is.
    if (_database == nullptr || std::filesystem::exists(_file, error) || error) return;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
    // The open connection still reads the removed file and its log: VACUUM INTO writes all of it.
    Statement copy = Prepare(_database, "VACUUM INTO ?1");
    if (copy) BindText(copy.get(), 1, _file.string());
    // VACUUM cannot run inside a transaction, so writers call this method before their BEGIN. It
    // also needs a target that is absent or empty, which the check above established. On failure
    // the old connection is kept, since it is the only way left to reach the events.
    if (error || !copy || sqlite3_step(copy.get()) != SQLITE_DONE) {
        Log::Error("The analytics queue " + _file.string() +
                   " was removed while the game ran and cannot be made again; its events stay with the "
                   "running game until the next write tries again");
        return;
    }
    // Finalized before Open closes the old connection; a live statement would keep that connection
    // from being released.
    copy.reset();
    Log::Error("The analytics queue " + _file.string() + " was removed while the game ran; it is written anew");
    if (Open(_file) != SQLITE_OK) Log::Error("Analytics events of this run are not kept: " + _file.string());
}

// A missing key and a failed read both give an empty string, which callers treat as "not set yet".
std::string EventQueue::Meta(const std::string& key) {
    Statement select = Prepare(_database, "SELECT value FROM meta WHERE key = ?1");
    if (!select) return "";
    BindText(select.get(), 1, key);
    return sqlite3_step(select.get()) == SQLITE_ROW ? ColumnText(select.get(), 0) : std::string();
}

void EventQueue::SetMeta(const std::string& key, const std::string& value) {
    Statement upsert = Prepare(_database,
                               "INSERT INTO meta (key, value) VALUES (?1, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (!upsert) return;
    BindText(upsert.get(), 1, key);
    BindText(upsert.get(), 2, value);
    sqlite3_step(upsert.get());
}

// Missing, non-numeric and out-of-range text all count as 0, so a damaged counter starts again and
// no exception leaves the queue.
std::int64_t EventQueue::MetaNumber(const std::string& key) {
    const std::string text = Meta(key);
    try {
        return text.empty() ? 0 : std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// The id is stored on first use and read back on later runs.
std::string EventQueue::EnsureInstallId() {
    std::lock_guard lock(_mutex);
    std::string id = Meta("install_id");
    if (id.empty()) {
        id = _random.Uuid4();
        SetMeta("install_id", id);
    }
    return id;
}

void EventQueue::Append(const std::string& name, const nlohmann::ordered_json& properties) {
    std::lock_guard lock(_mutex);
    RemakeIfRemoved();
    if (_database == nullptr) return;
    // IMMEDIATE takes the write lock at the start, so the insert, the removal of old events and
    // the drop counters are committed as one step.
    Execute("BEGIN IMMEDIATE");
    sqlite3_stmt* insert = _statements->Insert.get();
    // A statement that has been stepped must be reset before it can be bound again. All four
    // parameters are bound anew, so nothing of the previous event remains.
    sqlite3_reset(insert);
    BindText(insert, 1, _random.Uuid4());
    BindText(insert, 2, name);
    BindText(insert, 3, UtcTime::Iso8601(UtcTime::Clock::now(), true));
    BindText(insert, 4, properties.dump());
    if (sqlite3_step(insert) == SQLITE_DONE) ++_waiting;
    // Over the limit: the oldest waiting events go, and are counted.
    if (_waiting > _capacity) {
        // Usually 1, but more when the file was filled under a larger limit: with a capacity of
        // 100 and 250 events waiting, the next append makes 251, and 151 go.
        const auto over = static_cast<std::int64_t>(_waiting - _capacity);
        sqlite3_stmt* drop = _statements->DropOldest.get();
        sqlite3_reset(drop);
        sqlite3_bind_int64(drop, 1, over);
        sqlite3_step(drop);
        // Read before CountDropped, whose own writes would replace the change count of this
        // delete.
        _waiting -= static_cast<std::size_t>(sqlite3_changes(_database));
        CountDropped(over);
    }
    Execute("COMMIT");
}

// The total only grows here, while the unreported count is lowered again once a report has been
// delivered.
void EventQueue::CountDropped(std::int64_t count) {
    SetMeta("dropped_total", std::to_string(MetaNumber("dropped_total") + count));
    SetMeta("dropped_unreported", std::to_string(MetaNumber("dropped_unreported") + count));
}

void EventQueue::Discard(const std::vector<std::int64_t>& ids) {
    std::lock_guard lock(_mutex);
    RemakeIfRemoved();
    if (_database == nullptr || ids.empty()) return;
    Execute("BEGIN IMMEDIATE");
    Statement remove = Prepare(_database, "DELETE FROM events WHERE id = ?1 AND sent = 0");
    std::int64_t removed = 0;
    for (const std::int64_t id : ids) {
        sqlite3_reset(remove.get());
        sqlite3_bind_int64(remove.get(), 1, id);
        // A delete that matches no row also ends in SQLITE_DONE, so the change count decides. An
        // id listed twice, already sent or already pushed out is not counted as dropped.
        if (sqlite3_step(remove.get()) == SQLITE_DONE && sqlite3_changes(_database) > 0) ++removed;
    }
    // The minimum keeps the unsigned counter from wrapping below zero.
    _waiting -= std::min(_waiting, static_cast<std::size_t>(removed));
    if (removed > 0) CountDropped(removed);
    Execute("COMMIT");
}

void EventQueue::Clear() {
    std::lock_guard lock(_mutex);
    RemakeIfRemoved();
    if (_database == nullptr) return;
    Execute("BEGIN IMMEDIATE");
    Execute("DELETE FROM events");
    // Only the keys named here are removed, so the install id stays. The stored UUID and time go
    // with the count, so that a later report does not reuse them.
    Execute("DELETE FROM meta WHERE key IN ('dropped_unreported', 'drop_report_uuid', 'drop_report_time')");
    Execute("COMMIT");
    _waiting = 0;
}

// Expects SQL that yields the six columns in the order read below and takes its row limit as ?1.
// The caller holds the lock. A closed database or a failed prepare gives an empty list.
std::vector<EventQueue::Event> EventQueue::Select(const char* sql, std::size_t count) {
    std::vector<Event> events;
    if (_database == nullptr) return events;
    Statement select = Prepare(_database, sql);
    if (!select) return events;
    sqlite3_bind_int64(select.get(), 1, static_cast<sqlite3_int64>(count));
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        Event event;
        event.Id = sqlite3_column_int64(select.get(), 0);
        event.Uuid = ColumnText(select.get(), 1);
        event.Name = ColumnText(select.get(), 2);
        event.Timestamp = ColumnText(select.get(), 3);
        // The file can be touched by hand: a row whose properties do not parse goes out without them.
        event.Properties = nlohmann::ordered_json::parse(ColumnText(select.get(), 4), nullptr, false);
        // Parsing runs without exceptions and yields a discarded value on bad text. Arrays and
        // plain values are replaced too, because the uploader adds its own keys to this object.
        if (!event.Properties.is_object()) event.Properties = nlohmann::ordered_json::object();
        event.Sent = sqlite3_column_int(select.get(), 5) != 0;
        events.push_back(std::move(event));
    }
    return events;
}

std::vector<EventQueue::Event> EventQueue::Oldest(std::size_t count) {
    std::lock_guard lock(_mutex);
    return Select("SELECT id, uuid, name, timestamp, properties, sent FROM events WHERE sent = 0 ORDER BY id LIMIT ?1",
                  count);
}

std::vector<EventQueue::Event> EventQueue::Latest(std::size_t count) {
    std::lock_guard lock(_mutex);
    std::vector<Event> events =
        Select("SELECT id, uuid, name, timestamp, properties, sent FROM events ORDER BY id DESC LIMIT ?1", count);
    // Descending order is needed for LIMIT to pick the newest rows. Ids read as 9, 8, 7 are
    // returned as 7, 8, 9.
    return {events.rbegin(), events.rend()};
}

void EventQueue::MarkSent(const std::vector<std::int64_t>& ids) {
    std::lock_guard lock(_mutex);
    RemakeIfRemoved();
    if (_database == nullptr || ids.empty()) return;
    Execute("BEGIN IMMEDIATE");
    Statement mark = Prepare(_database, "UPDATE events SET sent = 1 WHERE id = ?1 AND sent = 0");
    for (const std::int64_t id : ids) {
        sqlite3_reset(mark.get());
        sqlite3_bind_int64(mark.get(), 1, id);
        // The "sent = 0" condition means marking an id again changes no row and leaves _waiting
        // alone.
        if (sqlite3_step(mark.get()) == SQLITE_DONE && sqlite3_changes(_database) > 0 && _waiting > 0) --_waiting;
    }
    Statement prune = Prepare(_database,
                              "DELETE FROM events WHERE sent = 1 AND id NOT IN "
                              "(SELECT id FROM events WHERE sent = 1 ORDER BY id DESC LIMIT ?1)");
    // Keeps the 200 sent rows with the highest ids: of 250 sent, the 50 lowest are deleted. Unsent
    // rows are never touched here.
    sqlite3_bind_int64(prune.get(), 1, static_cast<sqlite3_int64>(kSentHistory));
    sqlite3_step(prune.get());
    Execute("COMMIT");
}

std::size_t EventQueue::Waiting() {
    std::lock_guard lock(_mutex);
    return _waiting;
}

EventQueue::DropReport EventQueue::UnreportedDrops() {
    std::lock_guard lock(_mutex);
    DropReport report;
    if (_database == nullptr) return report;
    report.Count = MetaNumber("dropped_unreported");
    if (report.Count <= 0) return report;
    report.Uuid = Meta("drop_report_uuid");
    report.Timestamp = Meta("drop_report_time");
    // The UUID and time are made once and stored, so a retry after a lost reply, even in a later
    // run, carries the same key and the collector can recognise the duplicate.
    if (report.Uuid.empty()) {
        report.Uuid = _random.Uuid4();
        report.Timestamp = UtcTime::Iso8601(UtcTime::Clock::now(), true);
        SetMeta("drop_report_uuid", report.Uuid);
        SetMeta("drop_report_time", report.Timestamp);
    }
    return report;
}

void EventQueue::DropsReported(std::int64_t count) {
    std::lock_guard lock(_mutex);
    RemakeIfRemoved();
    if (_database == nullptr) return;
    Execute("BEGIN IMMEDIATE");
    // Subtracts what was reported instead of writing zero, because events may be dropped during
    // the upload: 5 reported and 2 more lost meanwhile leave 7 - 5 = 2 for the next report.
    SetMeta("dropped_unreported", std::to_string(std::max<std::int64_t>(0, MetaNumber("dropped_unreported") - count)));
    SetMeta("drop_report_uuid", "");
    SetMeta("drop_report_time", "");
    Execute("COMMIT");
}

std::int64_t EventQueue::DroppedTotal() {
    std::lock_guard lock(_mutex);
    return _database == nullptr ? 0 : MetaNumber("dropped_total");
}

}  // namespace hueleaf
