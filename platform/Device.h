#pragma once
#include <string>

#include "platform/LocalDateTime.h"
#include "platform/NetworkReachability.h"

namespace hueleaf {

// Facts about the device and the app, the clock and the game's random numbers. All random draws
// of the game come from here so that one seed repeats a whole run.
class Device {
public:
    virtual ~Device() = default;

    [[nodiscard]] virtual NetworkReachability InternetReachability() = 0;
    // The store identifier (e.g. "app.hueleaf.coloring") and the name shown to players.
    [[nodiscard]] virtual std::string ApplicationIdentifier() = 0;
    [[nodiscard]] virtual std::string ProductName() = 0;
    [[nodiscard]] virtual LocalDateTime LocalNow() = 0;
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] virtual int RandomRange(int minInclusive, int maxExclusive) = 0;
    // A fresh random version-4 UUID, 36 lower-case characters in the 8-4-4-4-12 form.
    [[nodiscard]] virtual std::string NewUuid() = 0;
    // Whether the player's main pointer is a finger on the screen (a phone or a tablet, in a
    // browser too): the game then says "tap" and "pinch" where it says "click" and "wheel" to a
    // computer's player. A computer unless the device knows better.
    [[nodiscard]] virtual bool TouchFirst() { return false; }
};

}  // namespace hueleaf
