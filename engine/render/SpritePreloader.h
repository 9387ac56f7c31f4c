#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/draw/Sprite.h"

namespace hueleaf {

// Decodes art files on a thread of its own before anything asks for them, so the screen that
// shows them is built without waiting for inflate and decode. Whoever asks for a name still queued
// decodes it on the spot; one being decoded is waited for. Builds without threads decode nothing
// ahead: every name is then decoded when first asked for.
class SpritePreloader final {
public:
    // Reads `file` into a sprite named `name`, or none with the reason in `error`; called on the
    // preloader's thread, so it must touch nothing but its arguments.
    using Decoder = std::function<std::shared_ptr<const Sprite>(const std::filesystem::path& file, std::string name,
                                                               std::string& error)>;
    struct Decoded {
        std::shared_ptr<const Sprite> sprite;
        std::string error;
    };

    explicit SpritePreloader(Decoder decode) : _decode(std::move(decode)) {}
    ~SpritePreloader();
    SpritePreloader(const SpritePreloader&) = delete;
    SpritePreloader& operator=(const SpritePreloader&) = delete;

    // Queues `file` to be decoded as `name` (a name already queued or decoded is left as it is).
    void Queue(const std::string& name, const std::filesystem::path& file);
    // Hands over what was decoded ahead for `name`, waiting while it is being decoded. False when
    // the name is not (or no longer) queued: the caller decodes it itself.
    bool Take(const std::string& name, Decoded& decoded);

    // Whether this build decodes ahead at all.
    [[nodiscard]] static bool DecodesAhead();

private:
    void Work();

    Decoder _decode;
    std::mutex _mutex;
    std::condition_variable _decodedOne;
    std::deque<std::pair<std::string, std::filesystem::path>> _queue;
    std::string _decoding;  // empty when the thread is between files
    std::map<std::string, Decoded> _decoded;
    bool _working = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace hueleaf
