#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace hueleaf::testing {

// The store's database file seen the way another program (or a hand edit) sees it: a connection
// of its own, no help from the store.
class SqliteFile {
public:
    explicit SqliteFile(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &_database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_busy_timeout(_database, 2000);
    }
    ~SqliteFile() { sqlite3_close(_database); }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    void Execute(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(_database, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
    }
    // The first column of the first row as text; "<none>" when there is no row.
    [[nodiscard]] std::string Query(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(_database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        std::string value = "<none>";
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            value = text == nullptr ? "" : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        }
        sqlite3_finalize(statement);
        return value;
    }
    // SQLite's kind and literal of the value under `key`, e.g. "blob X'00FF'" or "real 2.5".
    [[nodiscard]] std::string Describe(const std::string& key) {
        return Query("SELECT typeof(value) || ' ' || quote(value) FROM pairs WHERE key = '" + key + "'");
    }

private:
    sqlite3* _database = nullptr;
};

}  // namespace hueleaf::testing
