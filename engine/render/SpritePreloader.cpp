/*
 * Runs image decoding on one worker thread that lives only while there are files to do: Queue adds
 * a file and starts the thread if none is working, Work drains the queue, and Take moves a result
 * out to the caller. A name passes from _queue to _decoding to _decoded, all guarded by _mutex,
 * which Work gives up during the decode itself. Each result can be taken once.
 */
#include "engine/render/SpritePreloader.h"

#include <algorithm>

namespace hueleaf {

bool SpritePreloader::DecodesAhead() {
#ifdef __EMSCRIPTEN__
    // The browser's few threads go to the raster and the data; its art is decoded when asked for.
    return false;
#else
    return std::thread::hardware_concurrency() > 1;
#endif
}

// The lock is released before the join because Work needs it to store the file it is on; that
// decode is finished, not cut short.
SpritePreloader::~SpritePreloader() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    if (_thread.joinable()) _thread.join();
}

void SpritePreloader::Queue(const std::string& name, const std::filesystem::path& file) {
    if (!DecodesAhead()) return;
    std::unique_lock<std::mutex> lock(_mutex);
    const bool queued = std::any_of(_queue.begin(), _queue.end(), [&](const auto& entry) { return entry.first == name; });
    if (queued || _decoding == name || _decoded.count(name) != 0) return;
    _queue.emplace_back(name, file);
    if (_working) return;
    // The last thread ran out of files and is ending (or has ended): start a new one.
    std::thread finished = std::move(_thread);
    // Set before the lock is dropped, so another Queue call in the gap only appends its file.
    _working = true;
    lock.unlock();
    if (finished.joinable()) finished.join();
    lock.lock();
    _thread = std::thread([this] { Work(); });
}

bool SpritePreloader::Take(const std::string& name, Decoded& decoded) {
    std::unique_lock<std::mutex> lock(_mutex);
    const auto queued = std::find_if(_queue.begin(), _queue.end(), [&](const auto& entry) { return entry.first == name; });
    if (queued != _queue.end()) {
        _queue.erase(queued);
        return false;
    }
    _decodedOne.wait(lock, [&] { return _decoding != name; });
    const auto found = _decoded.find(name);
    if (found == _decoded.end()) return false;
    decoded = std::move(found->second);
    _decoded.erase(found);
    return true;
}

void SpritePreloader::Work() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (!_stopping && !_queue.empty()) {
        auto [name, file] = std::move(_queue.front());
        _queue.pop_front();
        _decoding = name;
        lock.unlock();
        Decoded decoded;
        decoded.sprite = _decode(file, name, decoded.error);
        lock.lock();
        // Failures are stored too, so Take then returns true with no sprite and the error.
        _decoded[name] = std::move(decoded);
        _decoding.clear();
        _decodedOne.notify_all();
    }
    _working = false;
}

}  // namespace hueleaf
