#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/KeyValueStore.h"

namespace hueleaf {

// Writes the reminder record on a thread of its own. A month's schedule changes the record some
// sixty times in one frame, and every store write is committed to disk; only the newest state
// matters, so the game only says "changed" and the writer takes the text (`snapshot`, which
// guards the record itself) when it gets to it, skipping the changes it overtook. Destruction
// writes what is still due.
class ReminderRecordWriter {
public:
    // Writes into `store`, which no other thread uses while a write may run (a connection of its
    // own, held in `owned` when the writer keeps it).
    ReminderRecordWriter(KeyValueStore& store, std::unique_ptr<KeyValueStore> owned,
                         std::function<std::string()> snapshot);
    ~ReminderRecordWriter();
    ReminderRecordWriter(const ReminderRecordWriter&) = delete;
    ReminderRecordWriter& operator=(const ReminderRecordWriter&) = delete;

    void Changed();
    // Blocks until the latest change is stored.
    void Flush();

private:
    void Work();

    std::unique_ptr<KeyValueStore> _owned;
    KeyValueStore& _store;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::function<std::string()> _snapshot;
    bool _due = false;
    bool _writing = false;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace hueleaf
