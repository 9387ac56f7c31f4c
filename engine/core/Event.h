#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace hueleaf {

// A list of listeners called synchronously in joining order. A listener may remove itself or add
// another while the event is being raised: removals take effect at once, additions are called
// from the next raise on. Copying an event copies no listeners (they belong to the original).
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Handle = std::uint64_t;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Handle AddListener(Listener listener) {
        const Handle handle = ++_nextHandle;
        _entries.push_back({handle, std::move(listener)});
        return handle;
    }
    void RemoveListener(Handle handle) {
        for (auto& entry : _entries)
            if (entry.handle == handle) entry.handle = 0;
        if (_raising == 0) Compact();
    }
    void RemoveAllListeners() {
        for (auto& entry : _entries) entry.handle = 0;
        if (_raising == 0) Compact();
    }
    void Invoke(Args... args) {
        ++_raising;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_entries[i].handle == 0) continue;
            // Copy: the listener may remove itself (and so its own std::function) while it runs.
            Listener listener = _entries[i].listener;
            listener(args...);
        }
        if (--_raising == 0) Compact();
    }
    [[nodiscard]] std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& entry : _entries) n += entry.handle != 0;
        return n;
    }

private:
    struct Entry {
        Handle handle;
        Listener listener;
    };
    void Compact() {
        std::erase_if(_entries, [](const Entry& e) { return e.handle == 0; });
    }
    std::vector<Entry> _entries;
    Handle _nextHandle = 0;
    int _raising = 0;
};

}  // namespace hueleaf
