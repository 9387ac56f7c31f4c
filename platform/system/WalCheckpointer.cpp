#include "platform/system/WalCheckpointer.h"

#include <sqlite3.h>

namespace hueleaf {

WalCheckpointer::WalCheckpointer(std::string databaseFile) : _file(std::move(databaseFile)), _thread([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
    if (_database != nullptr) sqlite3_close_v2(_database);
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(_mutex);
        _due = true;
    }
    _wake.notify_one();
}

int WalCheckpointer::Folds() {
    std::lock_guard lock(_mutex);
    return _folds;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _due || _stopping; });
        if (_stopping) return;
        _due = false;
        lock.unlock();
        Fold();
        lock.lock();
        ++_folds;
    }
}

void WalCheckpointer::Fold() {
    if (_database == nullptr) {
        // Opened on first use, on this thread, and never to create: the store made the file.
        // A file it cannot open now is tried again at the next ask; the main connection folds
        // the log when it closes in any case.
        if (sqlite3_open_v2(_file.c_str(), &_database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(_database);
            _database = nullptr;
            return;
        }
        sqlite3_busy_timeout(_database, 2000);
        // A fresh connection knows the file is in log mode only once it has read its header.
        sqlite3_exec(_database, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    }
    // Passive: it never waits for the game's own reads and writes, and takes what it can now.
    sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace hueleaf
