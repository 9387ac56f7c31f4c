/*
 * Answers from the build settings, a settable clock and one random generator, which RandomRange
 * and NewUuid share.
 */
#include "platform/doubles/RecordingDevice.h"

#include "BuildSettings.h"
#include "platform/system/SystemClock.h"

namespace hueleaf {

RecordingDevice::RecordingDevice(std::optional<std::uint64_t> seed) : _random(seed) {}

std::string RecordingDevice::ApplicationIdentifier() { return build::kApplicationId; }

std::string RecordingDevice::ProductName() { return build::kProductName; }

// A set time stands still: each call returns the same value until another is set.
LocalDateTime RecordingDevice::LocalNow() { return _now ? *_now : SystemClock::LocalNow(); }

int RecordingDevice::RandomRange(int minInclusive, int maxExclusive) {
    return _random.Range(minInclusive, maxExclusive);
}

std::string RecordingDevice::NewUuid() { return _random.Uuid4(); }

}  // namespace hueleaf
