/*
 * Stores the record's text on a worker thread and folds changes that come close together into one
 * write. Changed raises _due; Work lowers it and writes with the mutex released; Flush waits until
 * nothing is due or being written. One condition variable wakes both the worker and the flushing
 * threads, hence notify_all.
 */
#include "platform/notifications/ReminderRecordWriter.h"

#include "platform/notifications/ReminderRecord.h"

namespace hueleaf {

ReminderRecordWriter::ReminderRecordWriter(KeyValueStore& store, std::unique_ptr<KeyValueStore> owned,
                                           std::function<std::string()> snapshot)
    : _owned(std::move(owned)), _store(store), _snapshot(std::move(snapshot)), _worker([this] { Work(); }) {}

ReminderRecordWriter::~ReminderRecordWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _worker.join();
}

void ReminderRecordWriter::Changed() {
    {
        std::lock_guard lock(_mutex);
        _due = true;
    }
    _changed.notify_all();
}

void ReminderRecordWriter::Flush() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_due && !_writing; });
}

void ReminderRecordWriter::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || _due; });
        if (!_due) return;
        // Lowered before the snapshot is taken, so a change that arrives during the write raises
        // it again and gets a write of its own.
        _due = false;
        _writing = true;
        lock.unlock();
        _store.SetString(ReminderRecord::kKey, _snapshot());
        lock.lock();
        _writing = false;
        _changed.notify_all();
    }
}

}  // namespace hueleaf
