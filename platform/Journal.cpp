/*
 * Appends each recorded call to a list in memory, stamped with a frame and time from the calling
 * thread's own stamp or else from the running engine. One mutex guards the list, and readers get
 * copies or JSON built under it.
 */
#include "platform/Journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "platform/JournalEntry.h"

namespace hueleaf {

// Constructor and destructor are defined here because the vector member needs the complete
// JournalEntry, which the header only declares.
Journal::Journal() = default;

Journal::~Journal() = default;

void Journal::Record(std::string service, std::string call) {
    Record(std::move(service), std::move(call), nlohmann::ordered_json::array());
}

namespace {
// One stamp per thread: once set it stays in force for that thread until it is stamped again, and
// other threads do not see it.
struct ThreadStamp {
    bool Set = false;
    long Frame = 0;
    double Time = 0.0;
};
thread_local ThreadStamp t_stamp;
}  // namespace

void Journal::StampThisThread(long frame, double time) { t_stamp = {true, frame, time}; }

void Journal::Record(std::string service, std::string call, nlohmann::ordered_json args) {
    JournalEntry entry;
    // The thread's stamp is tested first so that a stamped thread never touches the engine; with
    // neither, frame and time stay 0.
    if (t_stamp.Set) {
        entry.Frame = t_stamp.Frame;
        entry.Time = t_stamp.Time;
    } else if (Engine::HasCurrent()) {
        const Engine& engine = Engine::Current();
        entry.Frame = engine.frameCount;
        // Real time: a call happens at a moment even while the game's clock is stopped.
        entry.Time = engine.realtime;
    }
    entry.Service = std::move(service);
    entry.Call = std::move(call);
    // A lone 5 becomes [5], but an array passes as the argument list itself, so a single argument
    // that is an array must come wrapped in another.
    entry.Args = args.is_array() ? std::move(args) : nlohmann::ordered_json::array({std::move(args)});
    // The entry is built before locking; the list's order is the order in which threads get the
    // lock.
    std::lock_guard lock(_mutex);
    _entries.push_back(std::move(entry));
}

std::vector<JournalEntry> Journal::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<JournalEntry> Journal::Find(const std::string& service, const std::string& call) const {
    std::lock_guard lock(_mutex);
    std::vector<JournalEntry> found;
    for (const JournalEntry& entry : _entries) {
        if (entry.Service == service && (call.empty() || entry.Call == call)) found.push_back(entry);
    }
    return found;
}

nlohmann::ordered_json Journal::ToJson() const {
    std::lock_guard lock(_mutex);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const JournalEntry& entry : _entries) {
        nlohmann::ordered_json item;
        item["frame"] = entry.Frame;
        item["time"] = entry.Time;
        item["service"] = entry.Service;
        item["call"] = entry.Call;
        item["args"] = entry.Args;
        list.push_back(std::move(item));
    }
    return list;
}

void Journal::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace hueleaf
