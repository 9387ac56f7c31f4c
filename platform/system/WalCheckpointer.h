#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace hueleaf {

// Folds a database's write-ahead log into the database file on a thread of its own, through a
// connection of its own, when asked. The log's commits are already durable (the store commits
// with synchronous=FULL); the fold only keeps the log short, so it need not hold up the commit
// that asked for it: a start-up that saves a 90 MB document no longer copies it twice.
class WalCheckpointer {
public:
    explicit WalCheckpointer(std::string databaseFile);
    // Finishes a fold under way and closes the connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for one fold; asks made while one is waiting are one ask.
    void Request();
    // How many folds have run (tests wait on it).
    [[nodiscard]] int Folds();

private:
    void Run();
    void Fold();

    std::string _file;
    sqlite3* _database = nullptr;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _due = false;
    bool _stopping = false;
    int _folds = 0;
    std::thread _thread;
};

}  // namespace hueleaf
