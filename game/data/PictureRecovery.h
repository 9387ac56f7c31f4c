#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "game/data/PictureData.h"

namespace hueleaf {

class DataManager;

// The picture open on the colouring screen, kept under a key of its own while the player paints,
// so a crash, a killed process, a power cut or a reloaded page costs at most the last moment of
// colouring. The saved document is not touched while painting: the record holds what leaving the
// screen by back would store, and goes whenever the screen stores its progress or leaves without
// it. Found at start-up, it means the last run ended with the picture still open; Restore then
// stores it as back would have.
//
// Writes are spaced at least kSpacingSeconds apart (each is a committed transaction), so a
// change is in the store at most that long, plus a frame, after it was made. The time is the
// engine's real time: the wall clock in a window or a page, the virtual one in a headless run, so
// driver scripts see the same writes at every run.
class PictureRecovery {
public:
    static constexpr const char* kKey = "PICTURE_RECOVERY";
    static constexpr double kSpacingSeconds = 0.5;
    // Seconds on a clock that only runs forward.
    using Clock = std::function<double()>;

    explicit PictureRecovery(Clock clock = &Time::RealtimeSinceStartup);

    // The picture on screen changed; `current` gives what back would store.
    void Changed(const std::function<PictureData()>& current);
    // Writes a change not yet written once the spacing allows; called every frame.
    void WriteIfDue(const std::function<PictureData()>& current);
    // The screen stored its progress or left without it: nothing is left to recover.
    void Drop();

    // At start-up, after the saved data is loaded: a record left by the last run is stored as the
    // picture's progress (as back stores it) and removed. The picture's ID when one was restored.
    static std::optional<std::int32_t> Restore(DataManager& data);

private:
    void Write(const PictureData& picture);

    Clock _clock;
    bool _pending = false;
    std::optional<double> _lastWrite;
};

}  // namespace hueleaf
