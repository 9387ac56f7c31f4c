#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"

namespace hueleaf {

// How a UI particle effect emits and moves its particles. Lengths are layout units of the
// effect's rectangle, times are seconds of scaled frame time.
struct ParticleSettings {
    // Particles born per second while playing.
    float EmissionRate = 20.0f;
    // At most this many alive at once; births beyond it are skipped.
    int MaxParticles = 100;
    float Lifetime = 1.0f;
    float SpeedMin = 50.0f;
    float SpeedMax = 150.0f;
    // Direction of travel (degrees, 0 = right, counter-clockwise) and the spread around it.
    float DirectionDegrees = 90.0f;
    float SpreadDegrees = 360.0f;
    // Birth points are spread over this box around the effect's pivot.
    Vector2 EmitterSize{};
    Vector2 Gravity{};
    float StartSize = 20.0f;
    float EndSize = 0.0f;
    Color StartColor = Color::White();
    Color EndColor = Color::Clear();
    // Drawn for each particle; none draws a soft dot.
    std::shared_ptr<const Sprite> Texture;
};

}  // namespace hueleaf
