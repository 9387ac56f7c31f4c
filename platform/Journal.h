#pragma once
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace hueleaf {

struct JournalEntry;

// Every call the game made to the outside world since launch, in order. The script driver dumps
// it and tests read it. Calls that only ask (is the sound muted? what is stored?) are not
// journaled; calls that act or change something are. Ad services may report on their own
// threads, so recording is guarded.
class Journal {
public:
    Journal();
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // A call without arguments.
    void Record(std::string service, std::string call);
    // `args` is the JSON array of the call's arguments; a single value is taken as a list of one.
    void Record(std::string service, std::string call, nlohmann::ordered_json args);

    [[nodiscard]] std::vector<JournalEntry> Entries() const;
    // Entries of one service (and call, when given), in order.
    [[nodiscard]] std::vector<JournalEntry> Find(const std::string& service, const std::string& call = "") const;
    // [{"frame":..,"time":..,"service":..,"call":..,"args":[..]}, ...]
    [[nodiscard]] nlohmann::ordered_json ToJson() const;
    void Clear();

    // Entries recorded on the calling thread carry this frame and time instead of the running
    // engine's: a service's own thread sets it to the frame it delivers in, since it must not read
    // the engine while the main thread runs it.
    static void StampThisThread(long frame, double time);

private:
    mutable std::mutex _mutex;
    std::vector<JournalEntry> _entries;
};

}  // namespace hueleaf
