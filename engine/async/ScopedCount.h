#pragma once

namespace hueleaf {

// Counts something as going on for as long as it lives, however its scope ends (a routine
// stopped early included).
class ScopedCount {
public:
    explicit ScopedCount(int& count) : _count(count) { ++_count; }
    ~ScopedCount() { --_count; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

private:
    int& _count;
};

}  // namespace hueleaf
